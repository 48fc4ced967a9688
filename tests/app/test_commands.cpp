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

// One command and its effect. The view is set by the loop that runs the table, so act has only to
// add what else the case needs.
struct Case {
    const char* name;
    View view;
    // Receives the fixture for its clicks and keys. Any state the command depends on must be
    // written before the click, because the message is handled before Click or Key returns.
    std::function<void(Commands&)> act;
    // Looks only at the global state, once act has returned.
    std::function<bool()> expect;
};

// The list shows 25 creatures a page in rows of 5. The click at (170, 90) on page 1 falls in row
// 1, column 2, counted from 0, so it picks 25 + 5 + 2 = 32. With only 30 creatures that cell is
// empty: the selection is still written, but the view stays. Coming back from creature 31 opens
// page 31 / 25 = 1. Cases that expect a refusal start right at the limit, such as creature 49 of 0
// to 49, or a number of 9 before minus 10.
const Case kCases[] = {
    {"creature list control", View::Tank, [](Commands& t) { t.Click(Control::CreatureList); },
     [] { return viewState.viewMode == View::CreatureList; }},
    {"editor control", View::Tank,
     [](Commands& t) { viewState.dragState = DragState::Stone; t.Click(Control::TankEditor); },
     [] { return viewState.viewMode == View::Editor && viewState.dragState == DragState::None; }},
    {"food list control", View::Tank,
     [](Commands& t) { viewState.foodListMode = FoodListMode::Composing; t.Click(Control::FoodList); },
     [] { return viewState.viewMode == View::FoodList && viewState.foodListMode == FoodListMode::Browsing; }},
    {"substances switch on", View::Tank, [](Commands& t) { t.Click(Control::SubstancesOnButton); },
     [] { return sim.substances.showSubstances; }},
    {"substances switch off", View::Tank,
     [](Commands& t) { sim.substances.showSubstances = true; t.Click(Control::SubstancesOffButton); },
     [] { return !sim.substances.showSubstances; }},
    {"off half of a switch already off", View::Tank, [](Commands& t) { t.Click(Control::SubstancesOffButton); },
     [] { return !sim.substances.showSubstances && viewState.viewMode == View::Tank; }},
    {"info switch off", View::Tank, [](Commands& t) { t.Click(Control::InfoOffButton); },
     [] { return !viewState.showInfo; }},
    {"map switch on", View::Tank, [](Commands& t) { t.Click(Control::MapOnButton); }, [] { return viewState.showMap; }},
    {"automatic tour on", View::Tank, [](Commands& t) { t.Click(Control::AutoMoveStart); },
     [] { return sim.clock.autoMove && sim.clock.lastMoveTime == plat::WallSeconds(); }},
    {"automatic tour off", View::Tank, [](Commands& t) { sim.clock.autoMove = true; t.Click(Control::AutoMoveStop); },
     [] { return !sim.clock.autoMove; }},
    {"list: tank view", View::CreatureList, [](Commands& t) { t.Click(Control::TankView); },
     [] { return viewState.viewMode == View::Tank; }},
    {"list: food list clears the number", View::CreatureList,
     [](Commands& t) { viewState.feedNumber = 30; t.Click(Control::FoodList); },
     [] { return viewState.viewMode == View::FoodList && viewState.feedNumber == 0; }},
    {"list: next page", View::CreatureList, [](Commands& t) { t.Click(Control::Next); },
     [] { return viewState.listPage == 1; }},
    {"list: no page after the last", View::CreatureList,
     [](Commands& t) { viewState.listPage = 1; t.Click(Control::Next); },
     [] { return viewState.listPage == 1; }},
    {"list: previous page", View::CreatureList, [](Commands& t) { viewState.listPage = 1; t.Click(Control::Previous); },
     [] { return viewState.listPage == 0; }},
    {"list: a cell opens its creature", View::CreatureList,
     [](Commands& t) { viewState.listPage = 1; t.ClickAt(170, 90); },
     [] { return viewState.viewMode == View::CreaturePage && viewState.selectedCreature == 25 + 5 + 2; }},
    {"list: an empty cell stays", View::CreatureList,
     [](Commands& t) { sim.creatures.creatureCount = 30; viewState.listPage = 1; t.ClickAt(170, 90); },
     [] { return viewState.viewMode == View::CreatureList && viewState.selectedCreature == 32; }},
    {"list: profile spot on page 1", View::CreatureList,
     [](Commands& t) { viewState.listPage = 1; t.Click(Control::ProfileSpot); },
     [] { return viewState.viewMode == View::Profile; }},
    {"list: profile spot on page 0 does nothing", View::CreatureList,
     [](Commands& t) { t.Click(Control::ProfileSpot); },
     [] { return viewState.viewMode == View::CreatureList; }},
    {"page: list at the creature's page", View::CreaturePage,
     [](Commands& t) { viewState.selectedCreature = 31; t.Click(Control::CreatureList); },
     [] { return viewState.viewMode == View::CreatureList && viewState.listPage == 1; }},
    {"page: next creature", View::CreaturePage,
     [](Commands& t) { viewState.selectedCreature = 3; t.Click(Control::Next); },
     [] { return viewState.selectedCreature == 4; }},
    {"page: none after the last", View::CreaturePage,
     [](Commands& t) { viewState.selectedCreature = 49; t.Click(Control::Next); },
     [] { return viewState.selectedCreature == 49; }},
    {"page: previous creature", View::CreaturePage,
     [](Commands& t) { viewState.selectedCreature = 3; t.Click(Control::Previous); },
     [] { return viewState.selectedCreature == 2; }},
    {"page: freeze", View::CreaturePage,
     [](Commands& t) { viewState.selectedCreature = 7; t.Click(Control::FreezeCreature); },
     [] { return sim.creatures.creatures[7].state == kCreatureFrozen; }},
    {"page: release", View::CreaturePage,
     [](Commands& t) {
         viewState.selectedCreature = 7;
         // New creatures are active, so without this the expected state would hold even if the
         // click did nothing.
         sim.creatures.creatures[7].state = kCreatureFrozen;
         t.Click(Control::ReleaseCreature);
     },
     [] { return sim.creatures.creatures[7].state == kCreatureActive; }},
    {"food: previous mix", View::FoodList,
     [](Commands& t) { sim.substances.currentRecipe = 4; viewState.feedNumber = 20; t.Click(Control::Previous); },
     [] { return sim.substances.currentRecipe == 3 && viewState.feedNumber == 0; }},
    {"food: next mix", View::FoodList, [](Commands& t) { t.Click(Control::Next); },
     [] { return sim.substances.currentRecipe == 1; }},
    {"food: plus 10 and plus 50", View::FoodList,
     [](Commands& t) { t.Click(Control::FeedPlus10); t.Click(Control::FeedPlus50); },
     [] { return viewState.feedNumber == 60; }},
    {"food: minus 10 only from 10", View::FoodList,
     [](Commands& t) { viewState.feedNumber = 9; t.Click(Control::FeedMinus10); },
     [] { return viewState.feedNumber == 9; }},
    {"food: minus 50", View::FoodList, [](Commands& t) { viewState.feedNumber = 70; t.Click(Control::FeedMinus50); },
     [] { return viewState.feedNumber == 20; }},
    {"profile: editor", View::Profile,
     [](Commands& t) { viewState.dragState = DragState::Plant; t.Click(Control::TankEditor); },
     [] { return viewState.viewMode == View::Editor && viewState.dragState == DragState::None; }},
    {"profile: food list", View::Profile, [](Commands& t) { t.Click(Control::FoodList); },
     [] { return viewState.viewMode == View::FoodList; }},
    {"key P", View::Tank, [](Commands& t) { t.Key(Commands::Letter('P')); },
     [] { return viewState.viewMode == View::CreatureList; }},
    {"key M", View::FoodList, [](Commands& t) { t.Key(Commands::Letter('M')); },
     [] { return viewState.viewMode == View::Tank; }},
    {"key F", View::CreatureList, [](Commands& t) { t.Key(Commands::Letter('F')); },
     [] { return viewState.viewMode == View::FoodList; }},
    {"key E", View::Tank, [](Commands& t) { viewState.dragState = DragState::Plant; t.Key(Commands::Letter('E')); },
     [] { return viewState.viewMode == View::Editor && viewState.dragState == DragState::None; }},
    {"key I", View::Tank, [](Commands& t) { t.Key(Commands::Letter('I')); }, [] { return !viewState.showInfo; }},
    {"key S", View::Tank, [](Commands& t) { t.Key(Commands::Letter('S')); },
     [] { return sim.substances.showSubstances; }},
    {"key F12", View::Tank,
     [](Commands& t) { viewState.foodListMode = FoodListMode::Composing; t.Key(plat::KeyF1 + 11); },
     [] { return viewState.viewMode == View::FoodList && viewState.foodListMode == FoodListMode::Browsing; }},
    {"key Right in the list", View::CreatureList, [](Commands& t) { t.Key(plat::KeyRight); },
     [] { return viewState.listPage == 1; }},
    {"key Left in the food list", View::FoodList,
     [](Commands& t) { sim.substances.currentRecipe = 2; t.Key(plat::KeyLeft); },
     [] { return sim.substances.currentRecipe == 1; }},
    {"key Right on the page", View::CreaturePage, [](Commands& t) { t.Key(plat::KeyRight); },
     [] { return viewState.selectedCreature == 1; }},
    {"key Up in the food list", View::FoodList, [](Commands& t) { t.Key(plat::KeyUp); t.Key(plat::KeyUp); },
     [] { return viewState.feedNumber == 10; }},
    {"key Down only from 5", View::FoodList, [](Commands& t) { viewState.feedNumber = 4; t.Key(plat::KeyDown); },
     [] { return viewState.feedNumber == 4; }},
    {"key G opens the population page", View::Tank, [](Commands& t) { t.Key(Commands::Letter('G')); },
     [] { return viewState.showPopulation; }},
    {"key G closes it", View::Tank, [](Commands& t) { viewState.showPopulation = true; t.Key(Commands::Letter('G')); },
     [] { return !viewState.showPopulation; }},
    {"key G only over the tank view", View::CreatureList, [](Commands& t) { t.Key(Commands::Letter('G')); },
     [] { return !viewState.showPopulation; }},
    {"a click on the population page only closes it", View::Tank,
     [](Commands& t) { viewState.showPopulation = true; t.Click(Control::CreatureList); },
     [] { return !viewState.showPopulation && viewState.viewMode == View::Tank; }},
    {"key Up on the page toggles the state", View::CreaturePage,
     [](Commands& t) { viewState.selectedCreature = 2; t.Key(plat::KeyUp); },
     [] { return sim.creatures.creatures[2].state == kCreatureFrozen; }},
};

// The cases share one test, so the world is rebuilt between them by hand; otherwise a switch or
// page changed by one case would be the starting point of the next.
TEST_F(Commands, EachControlAndKeyChangesItsState) {
    for (const Case& c : kCases) {
        // The first case uses the world that the framework's own SetUp has just made. Comparing
        // addresses tells it from the others without a counter.
        if (&c != kCases) {   // every case on a new world
            TearDown();
            SetUp();
        }
        // Set before act runs, because the same control or key does different things in different
        // views: Next turns a page of the list, but on a creature's page it moves to the next
        // creature.
        viewState.viewMode = c.view;
        c.act(*this);
        // A failed expectation does not leave the loop, so one run reports every case that is
        // wrong, by name.
        EXPECT_TRUE(c.expect()) << c.name;
        // SetUp resets the backend, so the number of boxes starts from zero for each case.
        // Commands that do ask have their own tests below.
        EXPECT_EQ(BoxCount(), 0u) << c.name << " asked nothing";
    }
}

TEST_F(Commands, TheAboutSpotComesFirstInEveryView) {
    // (370, 500) lies on the creature-list control of the panel as well.
    for (View view : kViews) {
        viewState.viewMode = view;
        // Boxes add up over the loop, so each round compares with the count just before its click.
        const size_t before = BoxCount();
        ClickAt(370, 500);
        ASSERT_EQ(BoxCount(), before + 1) << (int)view;
        EXPECT_EQ(LastBoxCaption(), "About Kelvora");
        // A match at position 0 makes this a test of the beginning only; the text after the
        // version line is left open.
        EXPECT_EQ(LastBoxText().rfind("Kelvora Ver. 1.0\n", 0), 0u) << LastBoxText();
        // Had the click gone on to the creature-list control under the spot, the view would have
        // changed.
        EXPECT_EQ(viewState.viewMode, view);
    }
    // The system menu's item arrives as command 2.
    WindowProc({plat::MsgSysCommand, 2, 0});
    // Six from the views and one from the menu.
    EXPECT_EQ(BoxCount(), 7u);
    EXPECT_EQ(LastBoxCaption(), "About Kelvora");
}

TEST_F(Commands, ClicksAndKeysDuringTheStartUpOnlyEndIt) {
    // The fixture has already loaded everything, so the start-up is put back by hand. The click
    // and the key below would each open the creature list in a running program; here they are used
    // up by making the data ready, and the view stays.
    window->startupState = TankApp::Startup::Intro;
    window->dataReady = false;
    viewState.viewMode = View::Tank;
    Click(Control::CreatureList);
    EXPECT_TRUE(window->dataReady);
    EXPECT_EQ(viewState.viewMode, View::Tank);
    // Put back once more so that the key meets an unfinished start-up too; the click has already
    // ended the first one.
    window->dataReady = false;
    Key(Letter('P'));
    EXPECT_TRUE(window->dataReady);
    EXPECT_EQ(viewState.viewMode, View::Tank);
}

TEST_F(Commands, ReleaseAndFreezeAllAskFirstAndDoNothingInTheEditor) {
    CreatureTables& t = sim.creatures;
    viewState.viewMode = View::CreatureList;
    // A queued answer serves one box only. The next click has none waiting, and the backend then
    // takes the box as confirmed, which is how the tests from here on say yes.
    headless::AnswerBox(plat::AnswerCancel);
    Click(Control::FreezeAll);
    EXPECT_EQ(LastBoxText(), "Are you sure to Freeze ALL Creatures?");
    EXPECT_EQ(LastBoxCaption(), "Importing all creatures");
    EXPECT_EQ(headless::Boxes().back().buttons, plat::BoxOkCancel);
    for (int i = 0; i < t.creatureCount; ++i)
        ASSERT_EQ(t.creatures[i].state, kCreatureActive) << "cancel changes nothing";
    // The same click as before, this time with no answer queued, so it goes through.
    Click(Control::FreezeAll);
    for (int i = 0; i < t.creatureCount; ++i) ASSERT_EQ(t.creatures[i].state, kCreatureFrozen) << i;
    // Release is tried from another view than freeze, which shows that the pair is not tied to the
    // creature list.
    viewState.viewMode = View::Tank;
    Click(Control::ReleaseAll);
    EXPECT_EQ(LastBoxText(), "Are you sure to IMPORT ALL Creatures?");
    for (int i = 0; i < t.creatureCount; ++i) ASSERT_EQ(t.creatures[i].state, kCreatureActive) << i;
    viewState.viewMode = View::Editor;
    // Neither click may bring up a question in the editor, and the count proves it for both. All
    // creatures are active at this point, so the state check below could only catch the freeze.
    const size_t boxes = BoxCount();
    Click(Control::FreezeAll);
    Click(Control::ReleaseAll);
    EXPECT_EQ(BoxCount(), boxes);
    EXPECT_EQ(t.creatures[0].state, kCreatureActive);
}

TEST_F(Commands, CleanAndResetAskFirst) {
    SubstanceTables& water = sim.substances;
    water.particleCount[3] = 5;
    // The particles are marked as floating, held by nobody, so that the cleaning may take them.
    for (int j = 0; j < 5; ++j) water.particles[3][j].holder = kFloating;
    headless::AnswerBox(plat::AnswerCancel);
    Click(Control::CleanTank);
    EXPECT_EQ(LastBoxText(), "Are you sure to clean?");
    EXPECT_EQ(LastBoxCaption(), "Cleaning");
    EXPECT_EQ(sim.substances.particleCount[3], 5);
    // The key runs the same command as the control; with no answer queued the question is
    // confirmed.
    Key(Letter('C'));
    EXPECT_EQ(sim.substances.particleCount[3], 1) << "cleaned down to the substance's last particle";

    // Both are copied before the reset, which overwrites the creature in place. The name has to be
    // a string of its own, as a pointer into the table would show the new name and the comparison
    // below would always find them equal.
    const int slot = sim.creatures.creatures[0].patternSlot;
    std::string name = sim.creatures.creatures[0].name;
    Click(Control::ResetCreatures);
    EXPECT_EQ(LastBoxText(), "Are you sure to RESET Creatures data?");
    EXPECT_EQ(LastBoxCaption(), "Resetting Creatures data");
    EXPECT_EQ(sim.creatures.creatures[0].patternSlot, slot) << "the slots are kept";
    // The names come from the random numbers, which SetUp seeds with a fixed value, so the outcome
    // is the same on every run.
    EXPECT_NE(std::string(sim.creatures.creatures[0].name), name) << "new creatures";
}

TEST_F(Commands, FeedingAsksPutsInTheNumberAndStopsAtTheFirstFailure) {
    viewState.viewMode = View::FoodList;
    // 120 clicks of 50 make 6000, more than can be fed at once; the limit is met only when
    // feeding.
    for (int i = 0; i < 120; ++i) Click(Control::FeedPlus50);
    EXPECT_EQ(viewState.feedNumber, 6000) << "no limit on the number";
    // Written directly, since the controls move in steps of 10 and 50 and the clicks above have
    // left 6000.
    viewState.feedNumber = 12;
    headless::AnswerBox(plat::AnswerCancel);
    Click(Control::FeedOrAddMix);
    EXPECT_EQ(LastBoxText(), "Are you sure to FEED put this\n into the tank?");
    EXPECT_EQ(LastBoxCaption(), "Feed");
    EXPECT_EQ(sim.substances.pelletCount, 0);
    EXPECT_EQ(viewState.feedNumber, 12) << "cancel keeps the number";
    Click(Control::FeedOrAddMix);
    EXPECT_EQ(sim.substances.pelletCount, 12);
    // A finished feeding clears the number, so a second press does not feed the same amount again.
    EXPECT_EQ(viewState.feedNumber, 0);
    // The question's caption is still the last one, so no further box followed.
    EXPECT_EQ(LastBoxCaption(), "Feed") << "no failure, no message";

    // The portions fed so far count against the table on top of its places.
    sim.substances.pelletCount = 4990;
    // The first 12 places are already in use from the feeding above. Marking the rest up to 4989
    // makes the places agree with the count, so the next portion looks for a free place where
    // there really is one.
    for (int p = 12; p < 4990; ++p) sim.substances.pellets[p].active = 1;
    viewState.feedNumber = 20;
    Key(plat::KeyReturn);
    // Each portion raises both the pellet count and the number done, so their sum climbs by two
    // from 4990. After five portions it is 4995 + 5 = 5000 and the sixth is refused, although the
    // count alone would leave room.
    EXPECT_EQ(sim.substances.pelletCount, 4995);
    EXPECT_EQ(LastBoxCaption(), "Cannot feed");
    EXPECT_EQ(LastBoxText(), "As the tank is full of substances,\n    you coudn't put this into the tank.\n       Done: 5 / 20");
    EXPECT_EQ(headless::Boxes().back().buttons, plat::BoxOk);
    // The number is cleared after a partial feeding as well; the 15 portions left over are not
    // kept for another try.
    EXPECT_EQ(viewState.feedNumber, 0);
}

TEST_F(Commands, FeedingStopsWhereASubstanceWouldOverflow) {
    viewState.viewMode = View::FoodList;
    // Each portion adds one particle of substance 0, so two fit and the third would pass the
    // limit. Feeding checks before it puts a portion in, which is why exactly two pellets are
    // there and not a third that is incomplete.
    sim.substances.particleCount[0] = kParticlesPerSubstance - 2;   // mix 0 holds one of each substance
    viewState.feedNumber = 5;
    Key(plat::KeyReturn);
    EXPECT_EQ(sim.substances.pelletCount, 2);
    // "Done: 2 / 5" is 11 characters long, so this compares the end of the message. The text must
    // be at least that long, or substr would throw.
    EXPECT_EQ(LastBoxText().substr(LastBoxText().size() - 11), "Done: 2 / 5");
}

// A mix is composed in the row just after the last one, index 10 while the list holds 0 to 9. It
// joins the list only when the count is raised on confirmation, so until then the row is a draft.
TEST_F(Commands, ComposingANewMix) {
    SubstanceTables& t = sim.substances;
    viewState.viewMode = View::FoodList;
    Click(Control::NewMix);
    EXPECT_EQ(viewState.foodListMode, FoodListMode::Browsing) << "only at the last mix";
    // 9 is the last mix of a new world, the one place where a new mix can be started.
    t.currentRecipe = 9;
    viewState.feedNumber = 30;
    Click(Control::NewMix);   // over the next-mix control, which has no next mix to offer
    EXPECT_EQ(viewState.foodListMode, FoodListMode::Composing);
    EXPECT_EQ(t.currentRecipe, 10);
    // The 30 was meant for the old mix, so it is cleared when composing starts.
    EXPECT_EQ(viewState.feedNumber, 0);
    // The row is cleared by the test so that the clicks count from a known amount: four times plus
    // stops at 3, and minus at 0 stays at 0.
    for (int s = 0; s < kSubstanceCount; ++s) t.foodRecipe[10][s] = 0;
    for (int k = 0; k < 4; ++k) Click(SubstancePlus(2));
    Click(SubstanceMinus(6));
    EXPECT_EQ(t.foodRecipe[10][2], 3) << "at most 3";
    EXPECT_EQ(t.foodRecipe[10][6], 0) << "at least 0";
    Click(Control::FeedPlus10);
    EXPECT_EQ(viewState.feedNumber, 0) << "no number while composing";
    headless::AnswerBox(plat::AnswerCancel);
    Click(Control::FeedOrAddMix);
    EXPECT_EQ(LastBoxText(), "Are you sure to set this food onto the list?");
    EXPECT_EQ(LastBoxCaption(), "Creating a new food");
    // After Cancel the count is still 10, and the composing goes on, so the key below can confirm
    // the same draft.
    EXPECT_EQ(t.mixCount, 10);
    Key(plat::KeyReturn);
    EXPECT_EQ(t.mixCount, 11);
    EXPECT_EQ(viewState.foodListMode, FoodListMode::Browsing);
    // Return and the same control also feed while browsing; here they must only add the mix.
    EXPECT_EQ(t.pelletCount, 0) << "nothing was fed";

    // With the count at its limit there is no row left after the last mix to compose in, so the
    // control must refuse even though the last mix is the current one.
    t.mixCount = kRecipes;
    t.currentRecipe = kRecipes - 1;
    Click(Control::NewMix);
    EXPECT_EQ(viewState.foodListMode, FoodListMode::Browsing) << "a full list takes no new mix";
    EXPECT_EQ(t.currentRecipe, kRecipes - 1);
}

// Leaving the composition must also move the current mix back from the draft row to the last real
// one. Otherwise the next feeding would use a row that was never confirmed.
TEST_F(Commands, AMixLeftUnaddedIsNeverFed) {
    SubstanceTables& t = sim.substances;
    viewState.viewMode = View::FoodList;
    t.currentRecipe = 9;
    Click(Control::NewMix);
    // Confirms that the draft row is current, as the return to 9 below would otherwise prove
    // nothing.
    ASSERT_EQ(t.currentRecipe, 10);
    Key(Letter('F'));   // back to browsing: the composition is left
    EXPECT_EQ(viewState.foodListMode, FoodListMode::Browsing);
    EXPECT_EQ(t.currentRecipe, 9);
    viewState.feedNumber = 3;
    Key(plat::KeyReturn);
    ASSERT_EQ(t.pelletCount, 3);
    // Each pellet records the mix it was made from, so this shows which row was really fed.
    for (int p = 0; p < 3; ++p) EXPECT_EQ(t.pellets[p].recipe, 9);
}

TEST_F(Commands, EscapePausesAndShowsTheFoodList) {
    EXPECT_EQ(window->RunState(), 0);
    // Both keys also leave composing, which shows only if the mode is not already browsing.
    viewState.foodListMode = FoodListMode::Composing;
    Key(plat::KeyEscape);
    EXPECT_EQ(window->RunState(), 2);
    EXPECT_EQ(viewState.viewMode, View::FoodList);
    EXPECT_EQ(viewState.foodListMode, FoodListMode::Browsing);
    // The view is moved away again, because after Escape the food list is already open and F3
    // could not be seen to open it.
    viewState.viewMode = View::Tank;
    Key(plat::KeyF1 + 2);   // F3
    EXPECT_EQ(window->RunState(), 0);
    EXPECT_EQ(viewState.viewMode, View::FoodList);
}

// The first argument of AnswerText says whether the dialog was confirmed. The same editing is used
// for creatures and for the tank; only the caption, the label and the field differ.
TEST_F(Commands, RenamingTakesTheTypedNameWithUnderscores) {
    viewState.viewMode = View::CreaturePage;
    viewState.selectedCreature = 4;
    // Copied, since the renaming writes over the name in the table.
    const std::string old = sim.creatures.creatures[4].name;
    headless::AnswerText(true, "Big blue  fish");
    Click(Control::RenameCreature);
    ASSERT_EQ(headless::TextCalls().size(), 1u);
    EXPECT_EQ(headless::TextCalls()[0].caption, "Rename Creature");
    EXPECT_EQ(headless::TextCalls()[0].label, "Name");
    EXPECT_EQ(headless::TextCalls()[0].text, old) << "the dialog opens with the old name";
    // The capacity counts the closing zero, so 256 leaves room for 255 characters, the limit
    // checked for the tank below.
    EXPECT_EQ(headless::TextCalls()[0].capacity, 256u);
    // Spaces are replaced one for one, so the double space gives two underscores.
    EXPECT_STREQ(sim.creatures.creatures[4].name, "Big_blue__fish");

    // The text comes with the answer even when the dialog is cancelled, and must not be taken.
    headless::AnswerText(false, "ignored");
    Click(Control::RenameCreature);
    EXPECT_STREQ(sim.creatures.creatures[4].name, "Big_blue__fish") << "cancel";
    headless::AnswerText(true, "");
    Click(Control::RenameCreature);
    EXPECT_STREQ(sim.creatures.creatures[4].name, "Big_blue__fish") << "an empty name keeps the old one";

    viewState.viewMode = View::Tank;
    headless::AnswerText(true, std::string(300, 'x'));
    Click(Control::RenameTank);
    EXPECT_EQ(headless::TextCalls().back().caption, "Rename Tank");
    EXPECT_EQ(headless::TextCalls().back().label, "TankName");
    EXPECT_EQ(headless::TextCalls().back().text, "NoName");
    // 45 of the 300 characters are dropped and the rest is kept; a name that is too long is not
    // refused.
    EXPECT_EQ(std::string(sim.scenery.tankName), std::string(255, 'x')) << "at most 255 characters";
}

// The dialog opens with the old name selected, so what is typed replaces
// it; a name of letters beyond ASCII is kept whole, and one too long for the
// field is cut between two characters.
TEST_F(Commands, RenamingKeepsLettersWholeAndCutsBetweenThem) {
    viewState.viewMode = View::CreaturePage;
    viewState.selectedCreature = 2;
    // The literal is split because a hex escape takes in every hex digit that follows: the b and e
    // of "ber" would become part of the escape.
    headless::AnswerText(true, "\xC3\xBC" "ber Fisch");
    Click(Control::RenameCreature);
    EXPECT_STREQ(sim.creatures.creatures[2].name, "\xC3\xBC" "ber_Fisch");

    viewState.viewMode = View::Tank;
    std::string accents;
    // Each letter takes two bytes, 400 in all. The field holds 255, which is 127 letters and one
    // byte over, so the cut goes back to 2 * 127 = 254.
    for (int i = 0; i < 200; ++i) accents += "\xC3\xA9";
    headless::AnswerText(true, accents);
    Click(Control::RenameTank);
    EXPECT_EQ(std::string(sim.scenery.tankName), accents.substr(0, 254)) << "127 letters, not 127 and a half";

    // An old file's Latin-1 name confirmed as it stands keeps its bytes.
    std::snprintf(sim.scenery.tankName, sizeof sim.scenery.tankName, "M\xFCller");
    // The same name as the dialog returns it, in UTF-8: C3 BC stands for the single byte FC in the
    // field.
    headless::AnswerText(true, "M\xC3\xBCller");
    Click(Control::RenameTank);
    EXPECT_STREQ(sim.scenery.tankName, "M\xFCller");
}

// Needs no window or world, so it runs without the fixture.
TEST(SanitiseName, SpacesBecomeUnderscores) {
    // An array and not a pointer to the literal, because the text is changed in place. The result
    // is its length, unchanged at 8, with spaces at both ends replaced and not trimmed.
    char text[] = " a b  c ";
    EXPECT_EQ(SanitiseName(text), 8);
    EXPECT_STREQ(text, "_a_b__c_");
}
}  // namespace
