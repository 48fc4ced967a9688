// One frame of the tank editor: what it records of the pointer, the dragged
// object's preview, the marker and the panel, through the draw list and the
// draw recorder.
#include "world_fixture.h"
#include "sim/scenery_fill.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "draw_recorder.h"
#include "gfx/pattern_table.h"
#include "gfx/text_font.h"
#include "gfx/vexel.h"
#include "sim/tank_clock.h"
#include "views/item_outline.h"
#include "sim/sim_state.h"
#include "sim/tank_floor.h"
#include "sim/tank_scenery.h"
#include "views/editor_view.h"
#include "views/view_state.h"

namespace {
// These pattern numbers are looked up in two places: in the draw list, through Item, and among the
// draws caught by a DrawRecorder. The pointer is checked in the recorder, the floor pointer and
// the marker in the list.
constexpr int kPointer = 7;
constexpr int kFloorPointer = 5;
// Serves two purposes: an entry one step behind a dragged object's preview, and the ring drawn
// straight on the panel around the template that was taken.
constexpr int kShadow = 586;
constexpr int kMarker = 625;

struct EditorView : WorldFixture {
    // Some tests call this again in mid-test to empty the tank between cases, so it must stay safe
    // to repeat. Zeroing the counts is what makes the next plant or stone the one at index 0,
    // which those tests rely on.
    void SetUp() override {
        TankScenery& t = sim.scenery;
        t.plantCount = t.stoneCount = 0;
        t.floorSeed = 0;
        t.floorColour[0] = t.floorColour[1] = t.floorColour[2] = 150;
        ViewState& s = viewState;
        s.viewMode = View::Editor;
        s.editorTab = EditorTab::Environment;
        s.dragState = DragState::None;
        s.dragged = DraggedObject{};
        s.pointedKind = PointedKind::None;
        // The editor follows the pointer just while the system cursor is hidden; with this false
        // the tests would find no floor pointer, marker or pointed object.
        s.systemCursorHidden = true;
    }
    // sim and viewState are shared with other tests, so the editor mode, the drag and the objects
    // placed here must not outlive the test.
    void TearDown() override {
        sim.scenery.plantCount = sim.scenery.stoneCount = 0;
        viewState.viewMode = View::Tank;
        viewState.editorTab = EditorTab::Environment;
        viewState.dragState = DragState::None;
        viewState.systemCursorHidden = false;
    }
    // A frame with the pointer's tip, where a click acts, at (px, py).
    void FrameAt(int px, int py) {
        // The tip lies 4 right of and 7 below the position the pointer is set to: FrameAt(100,
        // 300) sets (96, 293).
        headless::SetPointer(px - 4, py - 7);
        DrawTankEditor(&screen());
    }
    static void AddPlant(int x, int z, int maxSize) { AddTemplatePlant(0, x, z, maxSize); }
    // Returns the first entry with the pattern, or null if the frame recorded none. The result
    // points into the shared list, so use it before drawing another frame.
    static const DrawItem* Item(int pattern) {
        const DrawList& list = viewState.drawList;
        for (int k = 0; k < list.count; ++k)
            if (list.items[k].pattern == pattern) return &list.items[k];
        return nullptr;
    }
    // An entry as the editor must have made it, before perspective.
    static DrawItem Expect(int pattern, float size, int x, int y, int depth, int rotated, int angle) {
        // DrawItemSet applies the perspective, so callers pass tank coordinates. In a 400 x 550
        // buffer depth 100 has factor 0.875: x 120 becomes 200 - 80 x 0.875 = 130, and size 256
        // becomes 224.
        DrawItem e{};
        DrawItemSet(&e, pattern, size, x, y, depth, rotated, angle);
        return e;
    }
    static void ExpectItem(const DrawItem& want, const char* what) {
        const DrawItem* got = Item(want.pattern);
        // A failed ASSERT leaves this helper, not the test that called it; it is here to keep the
        // null from being read below.
        ASSERT_NE(got, nullptr) << what;
        EXPECT_FLOAT_EQ(got->x, want.x) << what;
        EXPECT_FLOAT_EQ(got->y, want.y) << what;
        EXPECT_FLOAT_EQ(got->depth, want.depth) << what;
        EXPECT_FLOAT_EQ(got->size, want.size) << what;
        EXPECT_EQ(got->rotated, want.rotated) << what;
        EXPECT_EQ(got->angle, want.angle) << what;
    }
};

TEST_F(EditorView, EmptyTankHasAFloorPointerButNoMarker) {
    DrawRecorder drawn;
    FrameAt(120, 300);
    EXPECT_EQ(viewState.pointedKind, PointedKind::None);
    EXPECT_EQ(Item(kMarker), nullptr);
    // The height of the tip chooses the depth: y 300 stands for depth 100 here, and y 250 for
    // depth 150 in the drag tests.
    const int floorY = 350 - FloorHeightUnder(120, 100);
    EXPECT_EQ(viewState.floorPointer.y, floorY);
    ExpectItem(Expect(kFloorPointer, 256, 120, floorY, 100, 0, 0), "floor pointer");
    EXPECT_TRUE(drawn.Of(kPointer).empty()) << "over the tank the floor pointer shows where it is";
    // The floor's strips and the floor pointer make up the whole list, so a stray marker or shadow
    // would show in the count.
    EXPECT_EQ(viewState.drawList.count, kFloorStrips + 1);
}

struct Nearest {
    const char* name;
    int plantX, plantZ, stoneX, stoneZ;
    PointedKind kind;
};

TEST_F(EditorView, NearestObjectIsChosenAPlantWinningATie) {
    // Measured from the floor point (100, 100), the distances of plant and stone are 10 and 10, 20
    // and 5, then 1 and 10. In the last case the stone has the same x as the point, so a choice
    // that ignored z would wrongly take the stone.
    const Nearest cases[] = {
        {"equally near: the plant", 110, 100, 90, 100, PointedKind::Plant},
        {"the stone nearer", 120, 100, 95, 100, PointedKind::Stone},
        {"the plant nearer", 101, 100, 100, 110, PointedKind::Plant},
    };
    for (const Nearest& c : cases) {
        // Without this the objects of earlier cases would stay in the tank, could be nearer, and
        // would move the new ones off index 0.
        SetUp();
        AddStone(c.stoneX, c.stoneZ, 512);
        AddPlant(c.plantX, c.plantZ, 300);
        FrameAt(100, 300);   // the floor point (100, z 100)
        EXPECT_EQ(viewState.pointedKind, c.kind) << c.name;
        EXPECT_EQ(viewState.pointedIndex, 0) << c.name;
    }
}

TEST_F(EditorView, MarkerOverThePlantOrStoneUnderThePointer) {
    AddPlant(100, 100, 300);
    FrameAt(100, 300);
    const Plant& p = sim.scenery.plants[0];
    // The terrain is read in cells of 5 units, so the plant at (100, 100) stands on cell (20, 20).
    const int c = p.x / 5, r = p.z / 5;
    const int W = PatternWidth(p.patternSlot), H = PatternHeight(p.patternSlot);
    // Size 256 is natural size, so the plant is W x 300 / 256 wide, and half of that is W x 300 /
    // 512. The marker starts at that left edge and at the plant's top, raised by the terrain; its
    // size 1200 is four times the plant's 300.
    const int mx = (int)std::floor(100 - W * 300.0 / 512);
    const int my = (int)std::floor(p.y - H * 300.0 / 256 - sim.scenery.terrain[c][r]);
    ExpectItem(Expect(kMarker, 1200, mx, my, 100, 0, 0), "plant marker");

    // Over the panel the marker stays where the floor point was left.
    FrameAt(100, 500);
    ExpectItem(Expect(kMarker, 1200, mx, my, 100, 0, 0), "kept over the panel");

    SetUp();
    AddStone(200, 150, 512);
    FrameAt(200, 250);
    // A stone's marker has the stone's own size, 512, not four times it as for a plant.
    ExpectItem(Expect(kMarker, 512, 200 - 32, 300 - 32, 150, 0, 0), "stone marker");
}

TEST_F(EditorView, DraggedPlantStandsOnTheFloorAtThePointer) {
    sim.scenery.floorSeed = 30;
    // The heights have to be built after the seed is set, since both the editor and
    // FloorHeightUnder must see the same uneven floor.
    BuildFloor(true);
    ViewState& s = viewState;
    s.editorTab = EditorTab::Plants;
    s.dragState = DragState::Plant;
    s.dragged.pattern = sim.scenery.plantTemplates[4].patternSlot;
    s.dragged.size = 256;
    const int H = PatternHeight(s.dragged.pattern);
    int floors[2];
    const int xs[2] = {20, 380};
    for (int i = 0; i < 2; ++i) {
        DrawRecorder drawn;
        FrameAt(xs[i], 250);
        floors[i] = 400 - FloorHeightUnder(xs[i], 150);
        // The frame writes this field. Despite its name it holds the vertical place of the floor
        // under the pointer, while the entry's depth in the tank is the 150 below.
        EXPECT_EQ(s.dragged.depth, floors[i]);
        const int x = xs[i] - PatternWidth(s.dragged.pattern) / 2;
        ExpectItem(Expect(s.dragged.pattern, 256, x, floors[i] - H, 150, 0, 0), "preview");
        // Depth 151 puts the shadow just behind the plant at 150. Like the marker's, its size is
        // four times the plant's: 4 x 256 = 1024.
        ExpectItem(Expect(kShadow, 1024, x, floors[i] - H, 151, 0, 0), "shadow behind it");
        EXPECT_EQ(drawn.Of(kPointer).size(), 1u) << "the pointer shows while dragging";
    }
    EXPECT_NE(floors[0], floors[1]) << "the two points should lie on different heights of the floor";
    EXPECT_EQ(Item(kFloorPointer), nullptr);
}

TEST_F(EditorView, DraggedStoneLiesOnTheStonesUnderIt) {
    AddStone(200, 150, 1024);
    ViewState& s = viewState;
    s.editorTab = EditorTab::Stones;
    s.dragState = DragState::Stone;
    // The values are given by position, so adding or moving a field of DraggedObject shifts them.
    // 470, 300, 390 and 77 come back below as pattern, size, vertical place and angle.
    s.dragged = DraggedObject{0, 0, 470, 300, 390, 77, 0, 8, 408};
    FrameAt(200, 250);
    const int top = StoneTopAt(200, 150);
    // If there were no stone top here, the preview would lie at 390 in any case and the test would
    // prove nothing about stacking.
    ASSERT_GT(top, 0);
    ExpectItem(Expect(470, 300, 200, 390 - top, 150, 1, 77), "preview");
    // The shadow shares the stone's size and place but is not turned with it: its angle stays 0
    // while the stone has 77.
    ExpectItem(Expect(kShadow, 300, 200, 390 - top, 151, 1, 0), "shadow");
}

struct FloorControls {
    int level;
    bool minus, plus;
};

TEST_F(EditorView, FloorControlsShownByLevel) {
    // The cases sit on the limits: minus is missing at 0, and plus is still there at 250 but gone
    // from 251 on. A level of 300, beyond that limit, must still be labelled and can be lowered.
    const FloorControls cases[] = {{0, false, true}, {150, true, true}, {200, true, true}, {240, true, true},
                                   {250, true, true}, {251, true, false}, {300, true, false}};
    for (const FloorControls& c : cases) {
        sim.scenery.floorColour[1] = c.level;
        DrawRecorder drawn;
        FrameAt(100, 500);
        EXPECT_EQ(drawn.HasRecord(Control::GreenDown), c.minus) << "green minus at " << c.level;
        EXPECT_EQ(drawn.HasRecord(Control::GreenUp), c.plus) << "green plus at " << c.level;
        EXPECT_TRUE(drawn.HasLabel("G : #" + std::to_string(c.level)));
    }
    DrawRecorder drawn;
    FrameAt(100, 500);
    EXPECT_FALSE(drawn.HasRecord(Control::Previous)) << "no shape below 0";
    EXPECT_TRUE(drawn.HasRecord(Control::Next));
    EXPECT_TRUE(drawn.HasLabel("Shape :"));
    EXPECT_TRUE(drawn.HasLabel(sim.scenery.tankName));
    EXPECT_TRUE(drawn.HasRecord(Control::EnvironmentTabSelected) && drawn.HasRecord(Control::PlantsTab) &&
                drawn.HasRecord(Control::StonesTab));
    EXPECT_EQ(drawn.Of(kPointer).size(), 1u) << "over the panel the pointer is drawn";
    // The seed is the number of the floor's shape, so from 1 on there is a previous one to go back
    // to.
    sim.scenery.floorSeed = 1;
    drawn.Clear();
    FrameAt(100, 500);
    EXPECT_TRUE(drawn.HasRecord(Control::Previous));
}

TEST_F(EditorView, TemplateTabsAndTheRingOnTheTemplateTaken) {
    ViewState& s = viewState;
    s.editorTab = EditorTab::Plants;
    {
        DrawRecorder drawn;
        FrameAt(100, 500);
        for (int k = 0; k < kTemplateControls; ++k) EXPECT_TRUE(drawn.HasRecord(PlantTemplate(k))) << k;
        EXPECT_TRUE(drawn.HasRecord(Control::PlantsTabSelected) && drawn.HasRecord(Control::EnvironmentTab) &&
                    drawn.HasRecord(Control::StonesTab));
        EXPECT_TRUE(drawn.Of(kShadow).empty());
        EXPECT_TRUE(drawn.Labels().empty()) << "labels belong to the environment tab";
    }
    s.dragState = DragState::Plant;
    // The place of the template in the panel, where the ring is expected; -1 in both fields means
    // that the object came from no template.
    s.dragged.templateX = 40;
    s.dragged.templateY = 440;
    {
        DrawRecorder drawn;
        FrameAt(100, 500);
        EXPECT_TRUE(drawn.Has(kShadow, 40, 440, 256));
    }
    s.dragged.templateX = s.dragged.templateY = -1;   // picked up in the tank
    {
        DrawRecorder drawn;
        FrameAt(100, 500);
        EXPECT_TRUE(drawn.Of(kShadow).empty());
    }
    s.editorTab = EditorTab::Stones;
    s.dragState = DragState::Stone;
    s.dragged.templateX = 72;
    s.dragged.templateY = 472;
    DrawRecorder drawn;
    FrameAt(100, 500);
    for (int k = 0; k < kTemplateControls; ++k) EXPECT_TRUE(drawn.HasRecord(StoneTemplate(k))) << k;
    EXPECT_TRUE(drawn.Has(kShadow, 72, 472, 256));
}

TEST_F(EditorView, ShownSystemCursorLeavesThePointerAlone) {
    // The plant stands exactly at the floor point of the first frame and would be chosen if the
    // cursor were hidden, so the flag alone accounts for the missing marker.
    AddPlant(100, 100, 300);
    viewState.systemCursorHidden = false;
    DrawRecorder drawn;
    FrameAt(100, 300);
    EXPECT_EQ(viewState.pointedKind, PointedKind::None);
    EXPECT_EQ(Item(kFloorPointer), nullptr);
    EXPECT_EQ(Item(kMarker), nullptr);
    EXPECT_TRUE(drawn.Of(kPointer).empty());
    FrameAt(100, 500);
    EXPECT_TRUE(drawn.Of(kPointer).empty());
}

// The editor shows a carried plant at full size; the note under it says what
// the tank will show: nothing yet for a new one, its share of that size for
// a moved one that is still growing, no note once it is grown.
TEST_F(EditorView, CarriedPlantSaysHowItGrowsInsideTheTank) {
    ViewState& s = viewState;
    s.editorTab = EditorTab::Plants;
    s.dragState = DragState::Plant;
    // The reference is bound to plants[0], not to the template. plantCount stays 0, so the plant
    // is carried without also standing in the tank.
    const Plant& held = sim.scenery.plants[0] = sim.scenery.plantTemplates[4];
    s.dragged.pattern = held.patternSlot;
    s.dragged.size = 256;
    // Full size is 256 and a plant gains plantGrowth x 0.05 a second, so a plantGrowth of 2 would
    // need 128 / 0.1 = 1280 seconds to reach half.
    const double secondsToHalf = 128 / (held.plantGrowth * 0.05);
    struct Case {
        double age;   // seconds since it was planted
        const char* note;
    };
    // The extra second makes up for the age being cut to whole seconds below, which could leave
    // the plant just under 50%. Four times the half time would give 512, well past the full 256.
    const Case cases[] = {{0, "grows here from a seed"}, {secondsToHalf + 1, "now 50% of this size"}, {4 * secondsToHalf, ""}};
    // One point in the open and two by opposite corners, where a note placed at a fixed offset
    // from the pointer could run off the tank or into the panel.
    const Point pointers[] = {{200, 300}, {398, 398}, {2, 2}};
    for (const Case& c : cases)
        for (const Point p : pointers) {
            SCOPED_TRACE(std::string(c.note) + " at " + std::to_string(p.x) + ", " + std::to_string(p.y));
            s.dragged.birthTime = TankClockNow() - (int64_t)c.age;
            DrawRecorder drawn;
            FrameAt(p.x, p.y);
            const std::vector<Drawn> labels = drawn.Labels();
            if (!*c.note) {
                EXPECT_TRUE(labels.empty());
                continue;
            }
            ASSERT_EQ(labels.size(), 1u);
            EXPECT_EQ(labels[0].text, c.note);
            int w = 0, h = 0;
            // The note is measured in the font size it was drawn with, found from its recorded
            // height, so the limits below hold for the real text.
            ASSERT_TRUE(TextExtent(TextSizeFor(labels[0].height), c.note, (int)std::strlen(c.note), &w, &h));
            EXPECT_GE(labels[0].x, 0);
            EXPECT_GE(labels[0].y, 0);
            EXPECT_LE(labels[0].x + w, 400) << "inside the tank";
            EXPECT_LE(labels[0].y + h + 1, 375) << "above the panel and the new-tank message";
        }
    // The dragged fields are left filled on purpose: the note must depend on the drag state and
    // not on what was carried last.
    s.dragState = DragState::None;
    DrawRecorder drawn;
    FrameAt(200, 300);
    EXPECT_TRUE(drawn.Labels().empty()) << "nothing carried, no note";
}

// The ring lies around the item's shape, however much of it the buffer
// shows: the shape and everything further off stay as they were.
TEST_F(EditorView, OutlineRingsTheItemsShapeAndLeavesTheRest) {
    VEXEL& v = screen();
    // Rows are found through row0Offset and rowStep because they need not lie one width apart or
    // start at the buffer's first byte. The reference reads the live pixels, so it sees what is
    // drawn later.
    auto at = [&](int x, int y) -> uint8_t& { return v.pixels[v.row0Offset + y * v.rowStep + x]; };
    DrawItem item{};
    DrawItemSet(&item, 469, 700, 150, 250, 80, 1, 40);   // a turned stone
    std::vector<uint8_t> shape((size_t)v.width * v.height, 0);
    // A stone pixel of the ground's own colour looks unpainted. No pixel can match both 3 and 4,
    // so joining the two passes gives the whole shape.
    for (uint8_t ground : {uint8_t{3}, uint8_t{4}}) {
        VexelClear(&v, ground);
        DrawItemDraw(&item, &v);
        for (int y = 0; y < v.height; ++y)
            for (int x = 0; x < v.width; ++x) shape[(size_t)y * v.width + x] |= at(x, y) != ground;
    }
    // Places outside the buffer count as not in the shape; without the bounds, x = -1 would read
    // the end of the row above.
    auto inShape = [&](int x, int y) {
        return 0 <= x && x < v.width && 0 <= y && y < v.height && shape[(size_t)y * v.width + x];
    };
    // The ground must differ from the two outline colours, 131 and 20, or untouched pixels could
    // not be told from ringed ones.
    VexelClear(&v, 9);
    // In a 400 x 550 buffer depth 80 has factor 0.9, which puts the stone's middle at y 200 + 50 x
    // 0.9 = 245, so this limit cuts through the stone.
    const int bottom = 260;   // the item reaches below: no ring there
    DrawItemOutline(item, &v, bottom, 131, 20);
    int ringed = 0, shapePixels = 0;
    for (int y = 0; y < v.height; ++y)
        for (int x = 0; x < v.width; ++x) {
            // Beside means sharing an edge with the shape. Near means at most 3 steps away,
            // counted across plus down: an offset of (2, 1) is near, (2, 2) is not.
            const bool beside = !inShape(x, y) && (inShape(x - 1, y) || inShape(x + 1, y) || inShape(x, y - 1) || inShape(x, y + 1));
            bool near = false;
            for (int dy = -3; dy <= 3 && !near; ++dy)
                for (int dx = -3; dx <= 3 && !near; ++dx) near = std::abs(dx) + std::abs(dy) <= 3 && inShape(x + dx, y + dy);
            const uint8_t got = at(x, y);
            if (inShape(x, y)) {
                ++shapePixels;
                ASSERT_EQ(got, 9) << "the shape itself is not drawn, at " << x << ", " << y;
            } else if (y >= bottom || !near) {
                ASSERT_EQ(got, 9) << "untouched at " << x << ", " << y;
            } else if (beside) {
                ASSERT_EQ(got, 131) << "ringed at " << x << ", " << y;
                ++ringed;
            } else {
                // Two or three steps out either colour is accepted, so the exact width of the ring
                // is left open; an unpainted pixel there still fails.
                ASSERT_TRUE(got == 131 || got == 20) << "ring or edge at " << x << ", " << y;
            }
        }
    // The loop would also pass if the stone had painted nothing, so these counts make sure that
    // there was a real shape and a real ring to check.
    EXPECT_GT(shapePixels, 1000);
    EXPECT_GT(ringed, 100);
}
}  // namespace
