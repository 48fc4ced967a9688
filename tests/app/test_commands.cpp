// Every command reached the way the user reaches it: a click or a key sent
// through the window's dispatch, then the state it must have changed.
#include <functional>

#include "app/commands.h"
#include "command_fixture.h"
#include "sim/creature.h"
#include "sim/particles.h"
#include "sim/tank_grid.h"

namespace {
using Commands = CommandFixture;

// One row of the table: the view to start in, what the user does there, and the state that must
// follow. act may first set up state of its own, since it runs after the view is set; expect takes
// no fixture because it reads the global records.
struct Case {
    const char* name;
    int view;
    std::function<void(Commands&)> act;
    std::function<bool()> expect;
};

// Click takes a layout record, ClickAt a point of the buffer. A new world has 50 creatures, so 49
// is the last one. The list shows 25 a page in rows of 5, so the cell at (170, 90) on page 1 is 25
// + 5 + 2 = 32; with 30 creatures that cell is empty, and the view stays although the selection
// still becomes 32. Where the expected value is also the starting one, act sets another value
// first, such as foodListMode 5 before a check for 3.
const Case kCases[] = {
    {"creature list control", 0, [](Commands& t) { t.Click(2); }, [] { return viewState.viewMode == 1; }},
    {"editor control", 0, [](Commands& t) { viewState.dragState = 2; t.Click(57); },
     [] { return viewState.viewMode == 5 && viewState.dragState == 0; }},
    {"food list control", 0, [](Commands& t) { viewState.foodListMode = 5; t.Click(22); },
     [] { return viewState.viewMode == 3 && viewState.foodListMode == 3; }},
    {"substances switch on", 0, [](Commands& t) { t.Click(13); }, [] { return sim.substances.showSubstances == 1; }},
    {"substances switch off", 0, [](Commands& t) { sim.substances.showSubstances = 1; t.Click(15); },
     [] { return sim.substances.showSubstances == 0; }},
    {"off half of a switch already off", 0, [](Commands& t) { t.Click(15); },
     [] { return sim.substances.showSubstances == 0 && viewState.viewMode == 0; }},
    {"info switch off", 0, [](Commands& t) { t.Click(121); }, [] { return viewState.showInfo == 0; }},
    {"map switch on", 0, [](Commands& t) { t.Click(123); }, [] { return viewState.showMap == 1; }},
    {"automatic tour on", 0, [](Commands& t) { t.Click(133); },
     [] { return sim.clock.autoMove == 1 && sim.clock.lastMoveTime == plat::WallSeconds(); }},
    {"automatic tour off", 0, [](Commands& t) { sim.clock.autoMove = 1; t.Click(132); },
     [] { return sim.clock.autoMove == 0; }},
    {"list: tank view", 1, [](Commands& t) { t.Click(3); }, [] { return viewState.viewMode == 0; }},
    {"list: food list clears the number", 1, [](Commands& t) { viewState.feedNumber = 30; t.Click(22); },
     [] { return viewState.viewMode == 3 && viewState.feedNumber == 0; }},
    {"list: next page", 1, [](Commands& t) { t.Click(5); }, [] { return viewState.listPage == 1; }},
    {"list: no page after the last", 1, [](Commands& t) { viewState.listPage = 1; t.Click(5); },
     [] { return viewState.listPage == 1; }},
    {"list: previous page", 1, [](Commands& t) { viewState.listPage = 1; t.Click(4); },
     [] { return viewState.listPage == 0; }},
    {"list: a cell opens its creature", 1, [](Commands& t) { viewState.listPage = 1; t.ClickAt(170, 90); },
     [] { return viewState.viewMode == 2 && viewState.selectedCreature == 25 + 5 + 2; }},
    {"list: an empty cell stays", 1,
     [](Commands& t) { sim.creatures.creatureCount = 30; viewState.listPage = 1; t.ClickAt(170, 90); },
     [] { return viewState.viewMode == 1 && viewState.selectedCreature == 32; }},
    {"list: profile spot on page 1", 1, [](Commands& t) { viewState.listPage = 1; t.Click(136); },
     [] { return viewState.viewMode == 6; }},
    {"list: profile spot on page 0 does nothing", 1, [](Commands& t) { t.Click(136); },
     [] { return viewState.viewMode == 1; }},
    {"page: list at the creature's page", 2, [](Commands& t) { viewState.selectedCreature = 31; t.Click(2); },
     [] { return viewState.viewMode == 1 && viewState.listPage == 1; }},
    {"page: next creature", 2, [](Commands& t) { viewState.selectedCreature = 3; t.Click(5); },
     [] { return viewState.selectedCreature == 4; }},
    {"page: none after the last", 2, [](Commands& t) { viewState.selectedCreature = 49; t.Click(5); },
     [] { return viewState.selectedCreature == 49; }},
    {"page: previous creature", 2, [](Commands& t) { viewState.selectedCreature = 3; t.Click(4); },
     [] { return viewState.selectedCreature == 2; }},
    {"page: freeze", 2, [](Commands& t) { viewState.selectedCreature = 7; t.Click(31); },
     [] { return sim.creatures.creatures[7].state == 0; }},
    {"page: release", 2,
     [](Commands& t) { viewState.selectedCreature = 7; sim.creatures.creatures[7].state = 0; t.Click(30); },
     [] { return sim.creatures.creatures[7].state == 1; }},
    {"food: previous mix", 3, [](Commands& t) { sim.substances.currentRecipe = 4; viewState.feedNumber = 20; t.Click(4); },
     [] { return sim.substances.currentRecipe == 3 && viewState.feedNumber == 0; }},
    {"food: next mix", 3, [](Commands& t) { t.Click(5); }, [] { return sim.substances.currentRecipe == 1; }},
    {"food: plus 10 and plus 50", 3, [](Commands& t) { t.Click(24); t.Click(27); },
     [] { return viewState.feedNumber == 60; }},
    {"food: minus 10 only from 10", 3, [](Commands& t) { viewState.feedNumber = 9; t.Click(25); },
     [] { return viewState.feedNumber == 9; }},
    {"food: minus 50", 3, [](Commands& t) { viewState.feedNumber = 70; t.Click(28); },
     [] { return viewState.feedNumber == 20; }},
    {"profile: editor", 6, [](Commands& t) { viewState.dragState = 1; t.Click(57); },
     [] { return viewState.viewMode == 5 && viewState.dragState == 0; }},
    {"profile: food list", 6, [](Commands& t) { t.Click(22); }, [] { return viewState.viewMode == 3; }},
    {"key P", 0, [](Commands& t) { t.Key(Commands::Letter('P')); }, [] { return viewState.viewMode == 1; }},
    {"key M", 3, [](Commands& t) { t.Key(Commands::Letter('M')); }, [] { return viewState.viewMode == 0; }},
    {"key F", 1, [](Commands& t) { t.Key(Commands::Letter('F')); }, [] { return viewState.viewMode == 3; }},
    {"key E", 0, [](Commands& t) { viewState.dragState = 1; t.Key(Commands::Letter('E')); },
     [] { return viewState.viewMode == 5 && viewState.dragState == 0; }},
    {"key I", 0, [](Commands& t) { t.Key(Commands::Letter('I')); }, [] { return viewState.showInfo == 0; }},
    {"key S", 0, [](Commands& t) { t.Key(Commands::Letter('S')); }, [] { return sim.substances.showSubstances == 1; }},
    {"key F12", 0, [](Commands& t) { viewState.foodListMode = 5; t.Key(plat::KeyF1 + 11); },
     [] { return viewState.viewMode == 3 && viewState.foodListMode == 3; }},
    {"key Right in the list", 1, [](Commands& t) { t.Key(plat::KeyRight); }, [] { return viewState.listPage == 1; }},
    {"key Left in the food list", 3, [](Commands& t) { sim.substances.currentRecipe = 2; t.Key(plat::KeyLeft); },
     [] { return sim.substances.currentRecipe == 1; }},
    {"key Right on the page", 2, [](Commands& t) { t.Key(plat::KeyRight); },
     [] { return viewState.selectedCreature == 1; }},
    {"key Up in the food list", 3, [](Commands& t) { t.Key(plat::KeyUp); t.Key(plat::KeyUp); },
     [] { return viewState.feedNumber == 10; }},
    {"key Down only from 5", 3, [](Commands& t) { viewState.feedNumber = 4; t.Key(plat::KeyDown); },
     [] { return viewState.feedNumber == 4; }},
    {"key G opens the population page", 0, [](Commands& t) { t.Key(Commands::Letter('G')); },
     [] { return viewState.showPopulation == 1; }},
    {"key G closes it", 0, [](Commands& t) { viewState.showPopulation = 1; t.Key(Commands::Letter('G')); },
     [] { return viewState.showPopulation == 0; }},
    {"key G only over the tank view", 1, [](Commands& t) { t.Key(Commands::Letter('G')); },
     [] { return viewState.showPopulation == 0; }},
    {"a click on the population page only closes it", 0,
     [](Commands& t) { viewState.showPopulation = 1; t.Click(2); },
     [] { return viewState.showPopulation == 0 && viewState.viewMode == 0; }},
    {"key Up on the page toggles the state", 2, [](Commands& t) { viewState.selectedCreature = 2; t.Key(plat::KeyUp); },
     [] { return sim.creatures.creatures[2].state == 0; }},
};

TEST_F(Commands, EachControlAndKeyChangesItsState) {
    for (const Case& c : kCases) {
        // The first case uses the world the test framework has already set up; its address is the
        // start of the array. The old window and instance are torn down before SetUp resets the
        // backend beneath them.
        if (&c != kCases) {   // every case on a new world
            TearDown();
            SetUp();
        }
        viewState.viewMode = c.view;
        c.act(*this);
        EXPECT_TRUE(c.expect()) << c.name;
        // Commands that raise a box have tests of their own, so a box in this table means the
        // click reached another control.
        EXPECT_EQ(BoxCount(), 0u) << c.name << " asked nothing";
    }
}

// The spot overlaps another control, so an unchanged view proves that the click was used up by the
// box and not passed on.
TEST_F(Commands, TheAboutSpotComesFirstInEveryView) {
    // (370, 500) lies on the creature-list control of the panel as well.
    for (int view : {0, 1, 2, 3, 5, 6}) {
        viewState.viewMode = view;
        const size_t before = BoxCount();
        ClickAt(370, 500);
        ASSERT_EQ(BoxCount(), before + 1) << view;
        EXPECT_EQ(LastBoxCaption(), "About Kelvora");
        // rfind with position 0 can match only at the start, so this asks whether the text begins
        // with the version line.
        EXPECT_EQ(LastBoxText().rfind("Kelvora Ver. 1.0\n", 0), 0u) << LastBoxText();
        EXPECT_EQ(viewState.viewMode, view);
    }
    // The system menu's item arrives as command 2.
    WindowProc({plat::MsgSysCommand, 2, 0});
    // Six views gave one box each, and the menu item adds the seventh.
    EXPECT_EQ(BoxCount(), 7u);
    EXPECT_EQ(LastBoxCaption(), "About Kelvora");
}

// Clearing dataReady puts the window back into its start-up. The click on record 2 and the key P
// would both open the creature list in a running tank; here each must set dataReady and leave the
// view at 0.
TEST_F(Commands, ClicksAndKeysDuringTheStartUpOnlyEndIt) {
    window->startupState = 0;
    window->dataReady = 0;
    viewState.viewMode = 0;
    Click(2);
    EXPECT_EQ(window->dataReady, 1);
    EXPECT_EQ(viewState.viewMode, 0);
    // Cleared again so that the key has to end the start-up by itself.
    window->dataReady = 0;
    Key(Letter('P'));
    EXPECT_EQ(window->dataReady, 1);
    EXPECT_EQ(viewState.viewMode, 0);
}

// The cancel answer serves one box only: the second click on the same control gets the backend's
// usual answer, which accepts. The test therefore freezes all creatures at the second try and then
// releases them from the tank view.
TEST_F(Commands, ReleaseAndFreezeAllAskFirstAndDoNothingInTheEditor) {
    CreatureTables& t = sim.creatures;
    viewState.viewMode = 1;
    headless::AnswerBox(plat::AnswerCancel);
    Click(35);
    EXPECT_EQ(LastBoxText(), "Are you sure to Freeze ALL Creatures?");
    EXPECT_EQ(LastBoxCaption(), "Importing all creatures");
    EXPECT_EQ(headless::Boxes().back().buttons, plat::BoxOkCancel);
    for (int i = 0; i < t.creatureCount; ++i) ASSERT_EQ(t.creatures[i].state, 1) << "cancel changes nothing";
    Click(35);
    for (int i = 0; i < t.creatureCount; ++i) ASSERT_EQ(t.creatures[i].state, 0) << i;
    viewState.viewMode = 0;
    Click(34);
    EXPECT_EQ(LastBoxText(), "Are you sure to IMPORT ALL Creatures?");
    for (int i = 0; i < t.creatureCount; ++i) ASSERT_EQ(t.creatures[i].state, 1) << i;
    // In the editor neither control may even ask, so the number of boxes must stand still as well
    // as the creatures' state.
    viewState.viewMode = 5;
    const size_t boxes = BoxCount();
    Click(35);
    Click(34);
    EXPECT_EQ(BoxCount(), boxes);
    EXPECT_EQ(t.creatures[0].state, 1);
}

TEST_F(Commands, CleanAndResetAskFirst) {
    SubstanceTables& water = sim.substances;
    // Five floating particles give the cleaning something to remove. The cancelled click must
    // leave all five, and the key C, which asks again and is accepted, takes them down to one.
    water.particleCount[3] = 5;
    for (int j = 0; j < 5; ++j) water.particles[3][j].holder = kFloating;
    headless::AnswerBox(plat::AnswerCancel);
    Click(36);
    EXPECT_EQ(LastBoxText(), "Are you sure to clean?");
    EXPECT_EQ(LastBoxCaption(), "Cleaning");
    EXPECT_EQ(sim.substances.particleCount[3], 5);
    Key(Letter('C'));
    EXPECT_EQ(sim.substances.particleCount[3], 1) << "cleaned down to the substance's last particle";

    // The slot and a copy of the name are taken before the reset, because the reset writes new
    // creatures into the same table.
    const int slot = sim.creatures.creatures[0].patternSlot;
    std::string name = sim.creatures.creatures[0].name;
    Click(1);
    EXPECT_EQ(LastBoxText(), "Are you sure to RESET Creatures data?");
    EXPECT_EQ(LastBoxCaption(), "Resetting Creatures data");
    EXPECT_EQ(sim.creatures.creatures[0].patternSlot, slot) << "the slots are kept";
    EXPECT_NE(std::string(sim.creatures.creatures[0].name), name) << "new creatures";
}

// Covers the number, the question, a full feeding and one cut short by a full pellet table. The
// number survives a cancel but returns to 0 after feeding, even when only part of it went in.
TEST_F(Commands, FeedingAsksPutsInTheNumberAndStopsAtTheFirstFailure) {
    viewState.viewMode = 3;
    // 120 clicks of 50 each make 6000.
    for (int i = 0; i < 120; ++i) Click(27);
    EXPECT_EQ(viewState.feedNumber, 6000) << "no limit on the number";
    viewState.feedNumber = 12;
    headless::AnswerBox(plat::AnswerCancel);
    Click(23);
    EXPECT_EQ(LastBoxText(), "Are you sure to FEED put this\n into the tank?");
    EXPECT_EQ(LastBoxCaption(), "Feed");
    EXPECT_EQ(sim.substances.pelletCount, 0);
    EXPECT_EQ(viewState.feedNumber, 12) << "cancel keeps the number";
    Click(23);
    EXPECT_EQ(sim.substances.pelletCount, 12);
    EXPECT_EQ(viewState.feedNumber, 0);
    // A failure would have put its own box after the question, so the question being the last box
    // shows that none came.
    EXPECT_EQ(LastBoxCaption(), "Feed") << "no failure, no message";

    // The portions fed so far count against the table on top of its places.
    sim.substances.pelletCount = 4990;
    // The first 12 places hold the pellets just fed; the rest up to 4990 are marked active to
    // match the count. Of the 20 portions 5 go in: then 4995 places and 5 portions done make 5000,
    // and feeding stops.
    for (int p = 12; p < 4990; ++p) sim.substances.pellets[p].active = 1;
    viewState.feedNumber = 20;
    Key(plat::KeyReturn);
    EXPECT_EQ(sim.substances.pelletCount, 4995);
    EXPECT_EQ(LastBoxCaption(), "Cannot feed");
    EXPECT_EQ(LastBoxText(), "As the tank is full of substances,\n    you coudn't put this into the tank.\n       Done: 5 / 20");
    EXPECT_EQ(headless::Boxes().back().buttons, plat::BoxOk);
    EXPECT_EQ(viewState.feedNumber, 0);
}

// One portion of mix 0 adds a particle to every substance. With two places left for substance 0,
// the third portion has no room, so 2 of 5 are fed.
TEST_F(Commands, FeedingStopsWhereASubstanceWouldOverflow) {
    viewState.viewMode = 3;
    sim.substances.particleCount[0] = kParticlesPerSubstance - 2;   // mix 0 holds one of each substance
    viewState.feedNumber = 5;
    Key(plat::KeyReturn);
    EXPECT_EQ(sim.substances.pelletCount, 2);
    // The expected ending is 11 characters long, so the last 11 are compared.
    EXPECT_EQ(LastBoxText().substr(LastBoxText().size() - 11), "Done: 2 / 5");
}

TEST_F(Commands, ComposingANewMix) {
    SubstanceTables& t = sim.substances;
    viewState.viewMode = 3;
    Click(26);
    EXPECT_EQ(viewState.foodListMode, 3) << "only at the last mix";
    // The world starts with ten mixes, so 9 is the last and the new one is composed at index 10.
    t.currentRecipe = 9;
    viewState.feedNumber = 30;
    Click(26);   // over the next-mix control, which has no next mix to offer
    EXPECT_EQ(viewState.foodListMode, 5);
    EXPECT_EQ(t.currentRecipe, 10);
    EXPECT_EQ(viewState.feedNumber, 0);
    // Emptied first, so that the counts below come from the clicks alone.
    for (int s = 0; s < kSubstanceCount; ++s) t.foodRecipe[10][s] = 0;
    // Record 37 + s adds one of substance s and record 47 + s takes one away. Four clicks for
    // substance 2 stop at 3, and one click down for substance 6 stays at 0.
    for (int k = 0; k < 4; ++k) Click(37 + 2);
    Click(47 + 6);
    EXPECT_EQ(t.foodRecipe[10][2], 3) << "at most 3";
    EXPECT_EQ(t.foodRecipe[10][6], 0) << "at least 0";
    Click(24);
    EXPECT_EQ(viewState.feedNumber, 0) << "no number while composing";
    headless::AnswerBox(plat::AnswerCancel);
    Click(23);
    EXPECT_EQ(LastBoxText(), "Are you sure to set this food onto the list?");
    EXPECT_EQ(LastBoxCaption(), "Creating a new food");
    EXPECT_EQ(t.mixCount, 10);
    // Return does what record 23 does: while composing it adds the mix to the list, while browsing
    // it feeds. The pellet count below shows that the two are kept apart.
    Key(plat::KeyReturn);
    EXPECT_EQ(t.mixCount, 11);
    EXPECT_EQ(viewState.foodListMode, 3);
    EXPECT_EQ(t.pelletCount, 0) << "nothing was fed";

    t.mixCount = kRecipes;
    t.currentRecipe = kRecipes - 1;
    Click(26);
    EXPECT_EQ(viewState.foodListMode, 3) << "a full list takes no new mix";
    EXPECT_EQ(t.currentRecipe, kRecipes - 1);
}

// Leaving the composition must step back from index 10 to the last listed mix, 9. Otherwise the
// feeding that follows would put in a mix that is not on the list, which is why the recipe of each
// pellet is checked.
TEST_F(Commands, AMixLeftUnaddedIsNeverFed) {
    SubstanceTables& t = sim.substances;
    viewState.viewMode = 3;
    t.currentRecipe = 9;
    Click(26);
    ASSERT_EQ(t.currentRecipe, 10);
    Key(Letter('F'));   // back to browsing: the composition is left
    EXPECT_EQ(viewState.foodListMode, 3);
    EXPECT_EQ(t.currentRecipe, 9);
    viewState.feedNumber = 3;
    Key(plat::KeyReturn);
    ASSERT_EQ(t.pelletCount, 3);
    for (int p = 0; p < 3; ++p) EXPECT_EQ(t.pellets[p].recipe, 9);
}

// The run state goes from 0 to 2 with Escape and back to 0 with F3. Both keys show the food list,
// and foodListMode is set to 5 beforehand to prove that Escape returns it to browsing.
TEST_F(Commands, EscapePausesAndShowsTheFoodList) {
    EXPECT_EQ(window->RunState(), 0);
    viewState.foodListMode = 5;
    Key(plat::KeyEscape);
    EXPECT_EQ(window->RunState(), 2);
    EXPECT_EQ(viewState.viewMode, 3);
    EXPECT_EQ(viewState.foodListMode, 3);
    // Moved away from the food list, so that the 3 expected below has to come from F3.
    viewState.viewMode = 0;
    Key(plat::KeyF1 + 2);   // F3
    EXPECT_EQ(window->RunState(), 0);
    EXPECT_EQ(viewState.viewMode, 3);
}

TEST_F(Commands, RenamingTakesTheTypedNameWithUnderscores) {
    viewState.viewMode = 2;
    viewState.selectedCreature = 4;
    // A copy, since the rename overwrites the creature's own buffer.
    const std::string old = sim.creatures.creatures[4].name;
    // The two spaces in a row must give two underscores: each space is replaced and none are
    // merged.
    headless::AnswerText(true, "Big blue  fish");
    Click(29);
    ASSERT_EQ(headless::TextCalls().size(), 1u);
    EXPECT_EQ(headless::TextCalls()[0].caption, "Rename Creature");
    EXPECT_EQ(headless::TextCalls()[0].label, "Name");
    EXPECT_EQ(headless::TextCalls()[0].text, old) << "the dialog opens with the old name";
    EXPECT_EQ(headless::TextCalls()[0].capacity, 256u);
    EXPECT_STREQ(sim.creatures.creatures[4].name, "Big_blue__fish");

    // false stands for a cancelled dialog, so the text that comes with it must not be used.
    headless::AnswerText(false, "ignored");
    Click(29);
    EXPECT_STREQ(sim.creatures.creatures[4].name, "Big_blue__fish") << "cancel";
    headless::AnswerText(true, "");
    Click(29);
    EXPECT_STREQ(sim.creatures.creatures[4].name, "Big_blue__fish") << "an empty name keeps the old one";

    viewState.viewMode = 0;
    // Longer than the field: 300 characters are cut to 255, which with the closing zero fill the
    // 256 the dialog is given for a creature's name.
    headless::AnswerText(true, std::string(300, 'x'));
    Click(137);
    EXPECT_EQ(headless::TextCalls().back().caption, "Rename Tank");
    EXPECT_EQ(headless::TextCalls().back().label, "TankName");
    EXPECT_EQ(headless::TextCalls().back().text, "NoName");
    EXPECT_EQ(std::string(sim.scenery.tankName), std::string(255, 'x')) << "at most 255 characters";
}

// The text is an array because SanitiseName changes it in place. It returns the length, 8 here,
// with the spaces at both ends replaced and not trimmed.
TEST(SanitiseName, SpacesBecomeUnderscores) {
    char text[] = " a b  c ";
    EXPECT_EQ(SanitiseName(text), 8);
    EXPECT_STREQ(text, "_a_b__c_");
}
}  // namespace
