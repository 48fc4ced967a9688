// The profile page: its fixed rows, the selected creature's character, and
// gauges drawn fresh from the random generator every frame.
#include "draw_recorder.h"
#include "panel_view_fixture.h"
#include "sim/random.h"
#include "views/profile_view.h"

namespace {
using ProfilePage = PanelViewFixture;

TEST_F(ProfilePage, ShowsItsRowsAndTheSelectedCreaturesCharacter) {
    viewState.selectedCreature = 3;
    sim.creatures.creatures[3].meatEating = 0.25f;
    sim.creatures.creatures[3].vitality = 5000;
    DrawRecorder rec;
    DrawProfilePage(&screen());
    std::vector<std::string> texts;
    for (const Drawn& d : rec.Labels()) texts.push_back(d.text);
    ASSERT_EQ(texts.size(), 3u + 4 + 30 + 4 + 2);
    EXPECT_EQ(texts[0], "brio Solvane");
    EXPECT_EQ(texts[1], "Age : 30");
    EXPECT_EQ(texts[2], "Stomach : Wanna eat a pizza!");
    // The tenth row: its label with a colon, then both values signed with
    // four decimals after five blanks.
    const size_t tenth = 3 + 4 + 27;
    EXPECT_EQ(texts[tenth], "GALS:");
    EXPECT_EQ(texts[tenth + 1], "     +500.0000");
    EXPECT_EQ(texts[tenth + 2], "     +1000.0000");
    EXPECT_EQ(texts[3 + 4 + 21], "Windo_s95:");
    EXPECT_EQ(texts[3 + 4 + 22], "     -500.0000");
    EXPECT_EQ(rec.Labels()[tenth].y, 185 + 12 * 9);
    EXPECT_EQ(texts[texts.size() - 5], "0.2500");
    EXPECT_EQ(texts[texts.size() - 3], "5000.0000");
    // Release and freeze all answer here as on the creature pages: the panel
    // shows them with their labels.
    EXPECT_EQ(texts[texts.size() - 2], "Release ALL");
    EXPECT_EQ(texts.back(), "Freeze ALL");
    for (Control c : {Control::TankView, Control::CreatureList, Control::TankEditor, Control::FoodList,
                      Control::ActiveMark, Control::ReleaseAll, Control::FreezeAll})
        EXPECT_TRUE(rec.HasRecord(c)) << (int)c;
    EXPECT_TRUE(rec.Has(695, 10, 10, 738)) << "the portrait";
}

TEST_F(ProfilePage, TheGaugesTake21DrawsAFrameInTheirOrder) {
    SeedRandom(1234);
    std::vector<float> expected;
    for (int k = 0; k < 21; ++k) expected.push_back(r() * 10.0f / 32768);
    const uint32_t after = RandomState();
    SeedRandom(1234);
    DrawRecorder rec;
    DrawProfilePage(&screen());
    EXPECT_EQ(RandomState(), after);
    // A gauge is a run of copies a pixel or so apart, about five per unit of
    // its value; the runs come in the order the values were drawn, then the
    // two fixed gauges of 5 and 20.
    std::vector<int> runs;
    const Drawn* previous = nullptr;
    for (const Drawn& d : rec.All()) {
        if (d.pattern != 90) continue;
        if (!previous || d.y != previous->y || d.x < previous->x || d.x > previous->x + 2) runs.push_back(0);
        ++runs.back();
        previous = &d;
    }
    ASSERT_EQ(runs.size(), 23u);
    for (int k = 0; k < 21; ++k) EXPECT_NEAR(runs[k], expected[k] * 5, 1.01) << k;
    EXPECT_NEAR(runs[21], 25, 1);
    EXPECT_EQ(runs[22], 100);
}
}  // namespace
