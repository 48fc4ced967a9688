// The start-up sequence frame by frame: its words, its sounds, its grid, and
// the last frame that builds the world, on time or cut short by the user.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/intro.h"
#include "app/tank_app.h"
#include "gfx/vexel.h"
#include "platform/headless/headless.h"
#include "sim/random.h"
#include "sim/sim_state.h"
#include "sim/tank_grid.h"
#include "sound/sound_state.h"
#include "views/draw_recorder.h"

namespace {
// Drives the start-up sequence through a headless window, one OnFrame call at a time, and compares
// three kinds of evidence: introState with the window's startupState, the draws a DrawRecorder
// collects, and the voices of the sound mixer. The fixture rebuilds the shared globals, the app
// and the window for each test, and the tests advance only through Frame(). One test sends an
// input after the first frame and expects the world in the second, one runs to the end without
// input, and one jumps into the frames that draw the grid.
constexpr const char* kWaitText = "Now initiating all data. Please Wait.";

struct Intro : ::testing::Test {
    void SetUp() override {
        headless::Reset();
        headless::SetWallSeconds(1'800'000'000);
        // introState and the sim are globals that outlive a test. Without this reset a test would
        // start at the frame number the one before it reached.
        introState = IntroState{};
        ResetSimState();
        app = std::make_unique<TankInstance>(nullptr, nullptr);
        ASSERT_TRUE(app->initialised);
        window = std::make_unique<TankApp>(-1, 0, nullptr);
        ASSERT_NE(window->Handle(), 0);
        window->OpenSound();   // as the start does once the window shows
        ASSERT_EQ(sound.tables.soundState, 3) << "the voice mixer shows every copy's state";
        // Seeded last, so the numbers the frames draw do not depend on how many the set-up used.
        SeedRandom(11);
    }
    void TearDown() override {
        // The window goes before the app it was made under, the reverse of the order in SetUp.
        window.reset();
        app.reset();
    }
    // One frame as the frame clock runs it, with its ten milliseconds of sound.
    void Frame() {
        window->OnFrame(window->GetDC(), 0);
        headless::AudioRender(220);
    }
    // A sound number can have several copies, each with its own voice; one looping copy is enough.
    // A slot with no instances gives false without a voice being looked up.
    static bool Looping(int number) {
        for (int i = 0; i < sound.tables.slots[number].instances; ++i) {
            const Voice& v = sound.mixer.voices[SoundVoice(number, i)];
            if (v.playing && v.looping) return true;
        }
        return false;
    }
    // Not the opposite of Looping: both are true when one copy loops while another plays once,
    // which is how a stray single play of a looped sound is noticed.
    static bool PlayingOnce(int number) {
        for (int i = 0; i < sound.tables.slots[number].instances; ++i) {
            const Voice& v = sound.mixer.voices[SoundVoice(number, i)];
            if (v.playing && !v.looping) return true;
        }
        return false;
    }
    // x1 and y1 are exclusive, and nothing is clipped, so the rectangle must lie inside the frame.
    static int PixelsOf(const headless::Frame& f, int colour, int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) count += f.pixels[y * f.width + x] == colour;
        return count;
    }

    std::unique_ptr<TankInstance> app;
    std::unique_ptr<TankApp> window;
};

struct Input {
    // Becomes the end of the test's name, so it must be unique and made of characters googletest
    // accepts there.
    const char* name;
    plat::Message message;
};
class CutShort : public Intro, public ::testing::WithParamInterface<Input> {};

TEST_P(CutShort, InTheFirstFrameMakesTheNextFrameTheLast) {
    Frame();
    EXPECT_TRUE(Looping(28));
    EXPECT_TRUE(Looping(17));
    EXPECT_FALSE(Looping(0));
    EXPECT_EQ(window->startupState, TankApp::Startup::Intro);
    WindowProc(GetParam().message);
    EXPECT_EQ(window->startupState, TankApp::Startup::Intro) << "the input only asks for the end";
    EXPECT_EQ(sim.grid.tankExists[CellIndex(4, 4, 4)], 0) << "no world before the last frame";

    // Created after the first frame, so it holds the draws of the last frame alone.
    DrawRecorder drawn;
    const int presents = headless::Window().presents;
    Frame();
    EXPECT_EQ(window->startupState, TankApp::Startup::World);
    EXPECT_EQ(sim.grid.tankExists[CellIndex(4, 4, 4)], 1);
    EXPECT_EQ(sim.creatures.creatureCount, 50);
    EXPECT_EQ(introState.introFrame, 1) << "the last frame is not counted";
    EXPECT_FALSE(Looping(28));
    EXPECT_FALSE(Looping(17));
    EXPECT_FALSE(Looping(29));
    EXPECT_TRUE(Looping(0));
    EXPECT_EQ(headless::Window().presents, presents + 1) << "presented once, by the sequence itself";

    // Water, the still title and the two texts; no waving title.
    bool water = false;
    // Scale 256 is full size, so 3200 and 4400 enlarge 12.5 and 17.1875 times: 32 by 32 pixels
    // would fill the 400 by 550 picture.
    for (const Drawn& d : drawn.Of(1)) water |= d.flags == 0x102 && d.x == 0 && d.y == 0 && d.xScale == 3200 && d.yScale == 4400;
    EXPECT_TRUE(water);
    bool stillTitle = false;
    for (const Drawn& d : drawn.Of(697)) {
        EXPECT_EQ(d.flags, 0u);
        stillTitle = d.x == 16 && d.y == 150;
    }
    EXPECT_TRUE(stillTitle);
    // Keyed by text, so the size below counts different texts, not draws.
    std::map<std::string, Drawn> labels;
    for (const Drawn& d : drawn.Labels()) labels[d.text] = d;
    ASSERT_EQ(labels.size(), 2u);
    ASSERT_TRUE(labels.count(kWaitText));
    EXPECT_EQ(labels[kWaitText].x, 70);
    EXPECT_EQ(labels[kWaitText].y, 250);
    EXPECT_EQ(labels[kWaitText].height, 18);
    EXPECT_EQ(labels[kWaitText].colour, 249);
    // If the title were missing, the lookup would add a blank record, and the colour and height
    // checks would fail on it.
    const Drawn& title = labels["k e l v o r a"];
    EXPECT_EQ(title.colour, 83);
    EXPECT_EQ(title.height, 64);
    // The title may lie up to two pixels either side of (8, 302), so a range is accepted instead
    // of one place.
    EXPECT_GE(title.x, 6);
    EXPECT_LE(title.x, 10);
    EXPECT_GE(title.y, 300);
    EXPECT_LE(title.y, 304);
    // What was presented is the waiting text, before the world was built.
    EXPECT_GT(PixelsOf(headless::LastFrame(), 249, 70, 250, 330, 275), 100);

    drawn.Clear();
    Frame();
    EXPECT_FALSE(drawn.HasLabel(kWaitText)) << "the views run from the next frame on";
    EXPECT_EQ(introState.introFrame, 1);
}

INSTANTIATE_TEST_SUITE_P(ClickOrKey, CutShort,
                         ::testing::Values(Input{"click", {plat::MsgLButtonDown, 1, plat::PackXY(200, 200)}},
                                           Input{"key", {plat::MsgKeyDown, plat::KeySpace, 0}}),
                         [](const ::testing::TestParamInfo<Input>& p) { return std::string(p.param.name); });

// Without input: 500 counted frames, the world built by the 501st; every word
// shows in its nine frames only, the backgrounds come and go on their frames,
// and the scattered sounds never touch the empty slots or the loops.
TEST_F(Intro, WithoutInputRunsFiveHundredFramesOfWordsAndSounds) {
    struct Window9 { const char* text; int first; int x, y, height; };
    const Window9 words[] = {
        {"Don't", 201, 10, 20, 64}, {"Be", 221, 330, 240, 36}, {"Afraid", 241, 50, 160, 48}, {"To Be.", 261, 60, 400, 120}};
    std::map<std::string, std::set<int>> shown;
    std::set<int> redTitle;
    std::set<int> scattered;
    std::map<int, bool> loop28, loop17, loop29, loop0;
    DrawRecorder drawn;
    int call = 0;
    // The limit of 600 ends the loop even if the world never comes; the check for 500 calls then
    // fails.
    for (; window->startupState == TankApp::Startup::Intro && call < 600; ++call) {
        // Read before the frame runs, because a counted frame moves introFrame on; everything
        // below is filed under the number the frame was drawn with.
        const int n = introState.introFrame;
        drawn.Clear();
        Frame();
        // Leaves before call is raised and before the maps are filled. Frames 0 to 499 make call
        // 500, and drawn still holds the last frame's labels for the check after the loop.
        if (window->startupState == TankApp::Startup::World) break;
        for (const Drawn& d : drawn.Labels()) {
            if (d.text == "k e l v o r a") {
                EXPECT_EQ(d.colour, 249) << n;
                redTitle.insert(n);
                continue;
            }
            shown[d.text].insert(n);
            // A text that is not in the table passes here, but it adds a key to shown and fails
            // the count of four.
            for (const Window9& w : words)
                if (d.text == w.text) {
                    EXPECT_EQ(d.x, w.x) << w.text;
                    EXPECT_EQ(d.y, w.y) << w.text;
                    EXPECT_EQ(d.height, w.height) << w.text;
                    EXPECT_EQ(d.colour, 249) << w.text;
                }
        }
        loop28[n] = Looping(28);
        loop17[n] = Looping(17);
        loop29[n] = Looping(29);
        loop0[n] = Looping(0);
        for (int s : {17, 28, 29}) EXPECT_FALSE(PlayingOnce(s)) << "sound " << s << " played once in frame " << n;
        for (int s = 14; s <= 16; ++s) {
            EXPECT_EQ(SoundIsPlaying(s, -1), 0) << s;
            EXPECT_EQ(sound.tables.slots[s].instances, 0) << "slot " << s << " holds no sound";
        }
        for (int s = 1; s < SoundSlotCount; ++s)
            if (PlayingOnce(s)) scattered.insert(s);
    }
    EXPECT_EQ(call, 500) << "the 501st frame is the last";
    EXPECT_EQ(introState.introFrame, 500);
    EXPECT_EQ(window->startupState, TankApp::Startup::World);
    EXPECT_EQ(sim.creatures.creatureCount, 50);
    EXPECT_TRUE(drawn.HasLabel(kWaitText));

    ASSERT_EQ(shown.size(), 4u) << "only the four words, besides the title";
    for (const Window9& w : words) {
        std::set<int> expected;
        // "Don't" starts at 201, so its set is 201 to 209. Comparing whole sets catches a missing
        // frame as well as an extra one.
        for (int n = w.first; n < w.first + 9; ++n) expected.insert(n);
        EXPECT_EQ(shown[w.text], expected) << w.text;
    }
    EXPECT_EQ(*redTitle.begin(), 351);
    EXPECT_EQ(*redTitle.rbegin(), 499);
    // 351 to 499 is 149 frames, so this size together with the two ends proves there is no gap.
    EXPECT_EQ(redTitle.size(), 149u);

    // The drone from frame 0 to 399, the murmur to 449, the can from 50 on,
    // the theme from 425 on.
    EXPECT_TRUE(loop28[0] && loop28[399] && !loop28[400]);
    EXPECT_TRUE(loop17[0] && loop17[449] && !loop17[450]);
    EXPECT_TRUE(!loop29[49] && loop29[50] && loop29[499]);
    EXPECT_TRUE(!loop0[424] && loop0[425] && loop0[499]);
    EXPECT_FALSE(Looping(29)) << "the last frame stops the can";
    EXPECT_TRUE(Looping(0));
    // The scatter reaches notes and effects alike (sound 22 is the world's).
    EXPECT_GE(scattered.size(), 10u);
    for (int s : {14, 15, 16, 17, 28, 29}) EXPECT_EQ(scattered.count(s), 0u) << s;
}

// Replays recorded draws into a clear back buffer: how many pixels they set.
// The next frame's wallpaper covers whatever this leaves in the buffer.
int PixelsSetBy(VEXEL& v, const std::vector<Drawn>& draws) {
    // Cleared to 0 because the count below takes each nonzero pixel as set.
    VexelClear(&v, 0);
    for (const Drawn& d : draws) {
        PatternDraw p{};
        p.flags = d.flags;
        p.pattern = d.pattern;
        p.x = d.x;
        p.y = d.y;
        p.xScale = d.xScale;
        p.yScale = d.yScale;
        VexelPatDraw(&v, &p);
    }
    int set = 0;
    for (int y = 0; y < 550; ++y)
        for (int x = 0; x < 400; ++x) set += v.pixels[v.row0Offset + y * v.rowStep + x] != 0;
    return set;
}

TEST_F(Intro, TheGridShowsNothingUntilItsScaleIsDrawn) {
    SeedRandom(3);   // its first scale comes six frames after frame 251
    // Skips the earlier frames, so gridScale is still what the reset in SetUp left.
    introState.introFrame = 251;
    DrawRecorder drawn;
    // previous starts at -1, which no scale equals, so the first frame is not counted as kept.
    int unscaledFrames = 0, scaledFrames = 0, keptFrames = 0, previous = -1;
    for (int n = 251; n < 350; ++n) {
        drawn.Clear();
        Frame();
        std::vector<Drawn> grid = drawn.Of(658);
        for (const Drawn& d : drawn.Of(659)) grid.push_back(d);
        ASSERT_FALSE(grid.empty()) << n;
        const int scale = grid.front().xScale;
        for (const Drawn& d : grid) {
            ASSERT_EQ(d.xScale, scale);
            ASSERT_EQ(d.yScale, scale);
            ASSERT_EQ(d.flags, 0x102u);
        }
        EXPECT_EQ(scale, introState.gridScale);
        if (scale == 0) {
            // Zero is allowed only before the first scale; once one is drawn, the grid may not
            // fall back to it.
            EXPECT_EQ(scaledFrames, 0) << "no scale was drawn before frame " << n;
            EXPECT_EQ(PixelsSetBy(window->screen, grid), 0) << n;
            ++unscaledFrames;
        } else {
            // At 64, a quarter of full size, or below, the patterns may be too small to set a
            // pixel, so nothing is demanded of them.
            if (scale > 64) {
                EXPECT_GT(PixelsSetBy(window->screen, grid), 0) << n;
            }
            ++scaledFrames;
        }
        // Repeated zeros count as kept too. More than 50 of the 99 frames must repeat the scale
        // before them.
        keptFrames += scale == previous;
        previous = scale;
    }
    ASSERT_GT(unscaledFrames, 0) << "this seed draws the first scale after frame 251";
    EXPECT_GT(scaledFrames, 50);
    EXPECT_GT(keptFrames, 50) << "the scale is kept between the frames that draw a new one";
    drawn.Clear();
    // The loop ended with frame 349, so this one is frame 350.
    Frame();
    EXPECT_TRUE(drawn.Of(658).empty()) << "no grid from frame 350 on";
}
}  // namespace
