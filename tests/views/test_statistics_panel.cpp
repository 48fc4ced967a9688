// The statistics panel over the tank: its red warnings and the sound of
// muddy water.
#include "world_fixture.h"

#include <iterator>

#include "gfx/text_draw.h"
#include "sim/creature.h"
#include "sim/particles.h"
#include "sim/sim_state.h"
#include "sim/sprite_ids.h"
#include "sim/tank_clock.h"
#include "sound/sound.h"
#include "sound/sound_state.h"
#include "views/tank_view.h"
#include "views/view_state.h"

namespace {
constexpr int kMuddySound = 17;
constexpr uint8_t kAlertRed = 249;

struct StatisticsPanel : WorldFixture {
    void SetUp() override {
        saved = sim.creatures.creatureCount;
        savedStats = sim.substances.stats;
        savedMuddiness = sim.substances.muddiness;
    }
    void TearDown() override {
        sim.creatures.creatureCount = saved;
        sim.substances.stats = savedStats;
        sim.substances.muddiness = savedMuddiness;
        for (int s = 0; s < kSubstanceCount; ++s) sim.substances.particleCount[s] = 0;
        viewState.showInfo = true;
    }
    // The red pixels of the panel drawn alone into a cleared buffer: only the
    // warnings are red.
    static std::vector<bool> RedOf(const std::vector<uint8_t>& pixels) {
        std::vector<bool> red(pixels.size());
        for (size_t i = 0; i < pixels.size(); ++i) red[i] = pixels[i] == kAlertRed;
        return red;
    }
    void AddFloating(int count) {
        for (int j = 0; j < count; ++j) {
            int s = j % kSubstanceCount;
            Particle& p = sim.substances.particles[s][sim.substances.particleCount[s]++];
            p = Particle{};
            p.x = 100 + j % 200;
            p.y = 100 + j % 150;
            p.z = 100 + j % 100;
            p.vx = 1;
            p.sprite = sprite::SubstanceIcon(s);
            p.holder = kFloating;
        }
    }
    int saved = 0;
    SubstanceStats savedStats;
    float savedMuddiness = 0;
};

struct Warning { const char* word; int x, y; };
constexpr Warning kHungry{"HUNGRY", 326, 41};
constexpr Warning kSatiety{"SATIETY", 326, 41};
constexpr Warning kWeak{"WEAK", 326, 51};
constexpr Warning kMuddy{"MUDDY", 126, 40};

// Stomach average = (total - floating - pellet substance) / creatures; it is
// hungry below 20 and sated from 80. The vitality average is over every
// creature, frozen ones too; weak below 50. Muddy above 0.
struct AlertCase {
    const char* what;
    int creatures;
    int floating, pelletSubstance, total;
    float vitality[4];
    int frozen;   // how many of the creatures are frozen
    float muddiness;
    std::vector<Warning> shown;
};

TEST_F(StatisticsPanel, WarningsAppearExactlyWhenTheirLimitIsPassed) {
    const AlertCase cases[] = {
        {"stomachs 19.75", 4, 0, 0, 79, {50, 50, 50, 50}, 0, 0, {kHungry}},
        {"stomachs 20", 4, 0, 0, 80, {50, 50, 50, 50}, 0, 0, {}},
        {"stomachs 79.75", 4, 0, 0, 319, {60, 60, 60, 60}, 0, 0, {}},
        {"stomachs 80", 4, 0, 0, 320, {60, 60, 60, 60}, 0, 0, {kSatiety}},
        {"vitality 49.75", 4, 0, 0, 100, {49, 50, 50, 50}, 0, 0, {kWeak}},
        {"vitality 50", 4, 0, 0, 100, {49, 51, 50, 50}, 0, 0, {}},
        // What floats or is still in pellets is not in a stomach: 196 - 120 = 76
        // over 4 is 19.
        {"water and pellets left out", 4, 100, 20, 196, {60, 60, 60, 60}, 0, 0, {kHungry}},
        {"water and pellets left out, sated", 4, 100, 20, 440, {60, 60, 60, 60}, 0, 0, {kSatiety}},
        // A frozen creature at 0 still counts: (60 + 60 + 60 + 0) / 4 = 45.
        {"a frozen creature counts", 4, 0, 0, 100, {60, 60, 60, 0}, 1, 0, {kWeak}},
        {"hungry, weak and muddy", 2, 600, 0, 610, {10, 20, 0, 0}, 0, 0.02f, {kHungry, kWeak, kMuddy}},
        {"barely muddy", 4, 0, 0, 100, {60, 60, 60, 60}, 0, 0.0002f, {kMuddy}},
        // With no creature there is no stomach or vitality to warn about.
        {"no creatures", 0, 0, 0, 0, {0, 0, 0, 0}, 0, 0, {}},
        {"no creatures, muddy", 0, 0, 0, 0, {0, 0, 0, 0}, 0, 0.5f, {kMuddy}},
    };
    Creature keep[4];
    for (int i = 0; i < 4; ++i) keep[i] = sim.creatures.creatures[i];
    for (const AlertCase& c : cases) {
        VexelClear(&screen(), 0);
        for (const Warning& w : c.shown) DrawTextLabel(&screen(), w.x, w.y, w.word, 11, kAlertRed);
        const std::vector<bool> expected = RedOf(Pixels());

        sim.creatures.creatureCount = c.creatures;
        for (int i = 0; i < c.creatures; ++i) {
            sim.creatures.creatures[i].vitality = c.vitality[i];
            sim.creatures.creatures[i].state = i < c.creatures - c.frozen ? 1 : 0;
        }
        sim.substances.stats.floating = c.floating;
        sim.substances.stats.pelletSubstance = c.pelletSubstance;
        sim.substances.stats.totalSubstance = c.total;
        sim.substances.muddiness = c.muddiness;
        viewState.living = c.creatures;
        VexelClear(&screen(), 0);
        DrawStatisticsPanel(&screen());
        EXPECT_TRUE(RedOf(Pixels()) == expected) << c.what;
    }
    for (int i = 0; i < 4; ++i) sim.creatures.creatures[i] = keep[i];
}

// The loop plays at floor(muddiness x 20000) - 5000 hundredths of a decibel,
// never above 0, and stops when the water is clear again.
TEST_F(StatisticsPanel, MuddyWaterLoopsItsSoundAtAVolumeThatRisesWithTheMud) {
    SoundEnd();
    ASSERT_EQ(SoundInit(nullptr, 1), 3);
    LoadSounds();
    ASSERT_EQ(SoundIsPlaying(kMuddySound, -1), 0);
    sim.creatures.creatureCount = 0;
    struct Case { float muddiness; int playing, volume; };
    const Case cases[] = {
        {0.0009765625f, 1, -4981},   // 19.53 - 5000
        {0.125f, 1, -2500},
        {0.2f, 1, -1000},
        {0.25f, 1, 0},
        {0.75f, 1, 0},               // 10000 is held at 0
        {0.0625f, 1, -3750},         // and it comes down again
        {0, 0, -3750},               // clear water: stopped, the last volume left alone
    };
    for (const Case& c : cases) {
        sim.substances.muddiness = c.muddiness;
        VexelClear(&screen(), 0);
        DrawStatisticsPanel(&screen());
        EXPECT_EQ(SoundIsPlaying(kMuddySound, -1), c.playing) << c.muddiness;
        EXPECT_EQ(sound.tables.slots[kMuddySound].volume, c.volume) << c.muddiness;
        // One copy loops; the frames that follow do not start more.
        int copies = 0;
        for (int i = 0; i < sound.tables.slots[kMuddySound].instances; ++i) copies += SoundIsPlaying(kMuddySound, i);
        EXPECT_EQ(copies, c.playing) << c.muddiness;
    }
    // Once started it keeps playing past its end: the murk is six seconds
    // long, and eight seconds are mixed.
    sim.substances.muddiness = 0.125f;
    DrawStatisticsPanel(&screen());
    headless::AudioRender(8 * 22050);
    headless::AudioClearCapture();
    EXPECT_EQ(SoundIsPlaying(kMuddySound, -1), 1);
    SoundEnd();
}

// Through whole frames: the mud comes from the floating particles, (n - 500)
// / 5000, and the sound follows it only while the panel is shown.
TEST_F(StatisticsPanel, TheMuddySoundFollowsTheWaterOnlyWhileThePanelShows) {
    SoundEnd();
    ASSERT_EQ(SoundInit(nullptr, 1), 3);
    LoadSounds();
    sim.creatures.creatureCount = 0;   // nobody to excrete or eat: the count stays
    AddFloating(1125);                 // muddiness 0.125

    viewState.showInfo = false;
    TankStep(&screen(), TankClockNow());
    EXPECT_FLOAT_EQ(sim.substances.muddiness, 0.125f);
    EXPECT_EQ(SoundIsPlaying(kMuddySound, -1), 0) << "no panel, no sound";

    viewState.showInfo = true;
    TankStep(&screen(), TankClockNow());
    EXPECT_EQ(SoundIsPlaying(kMuddySound, -1), 1);
    EXPECT_EQ(sound.tables.slots[kMuddySound].volume, -2500);

    CleanWater();
    viewState.showInfo = false;
    TankStep(&screen(), TankClockNow());
    EXPECT_FLOAT_EQ(sim.substances.muddiness, 0.0f);
    EXPECT_EQ(SoundIsPlaying(kMuddySound, -1), 1) << "hidden panel: the sound is left as it was";

    viewState.showInfo = true;
    TankStep(&screen(), TankClockNow());
    EXPECT_EQ(SoundIsPlaying(kMuddySound, -1), 0);
    SoundEnd();
}
}  // namespace
