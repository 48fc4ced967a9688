// Every label of every view, at its widest value, stays inside the window and
// clear of the other labels, the gauges, the icons and the controls. What each
// view draws is followed through the drawing itself: the labels by where their
// glyph pixels land, the patterns by the pixels they write.
#include "panel_view_fixture.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "draw_recorder.h"
#include "gfx/pattern_table.h"
#include "gfx/text_draw.h"
#include "sim/care_schedule.h"
#include "sim/sprite_ids.h"
#include "sim/tank_grid.h"
#include "sim/tank_scenery.h"
#include "sim/tank_sights.h"
#include "views/creature_views.h"
#include "views/editor_view.h"
#include "views/food_list_view.h"
#include "views/population_page.h"
#include "views/profile_view.h"
#include "views/tank_view.h"

namespace {

struct Box {
    int left, top, right, bottom;   // right and bottom exclusive
    bool Empty() const { return left >= right || top >= bottom; }
    bool Meets(const Box& o) const {
        return !Empty() && !o.Empty() && left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

struct Placed {
    std::string what;
    Box box;
};

// The pixels a pattern draw writes, relative to the draw's point: the draw
// is made on a cleared scratch target twice, over two fill colours, so that a
// pixel written in the fill colour is seen too.
Box WrittenBox(int pattern, unsigned flags, int xScale, int yScale) {
    static std::map<std::tuple<int, unsigned, int, int>, Box> known;
    const auto key = std::make_tuple(pattern, flags, xScale, yScale);
    if (auto it = known.find(key); it != known.end()) return it->second;
    constexpr int kSide = 1200, kCentre = kSide / 2;
    std::vector<uint8_t> pixels((size_t)kSide * kSide);
    DrawTarget target{kSide, kSide, pixels.data(), 0, kSide, 0, 0, kSide, kSide};
    Box box{kSide, kSide, 0, 0};
    for (uint8_t fill : {uint8_t{0}, uint8_t{255}}) {
        std::fill(pixels.begin(), pixels.end(), fill);
        PatternDraw d{};
        d.flags = flags;
        d.pattern = pattern;
        d.x = d.y = kCentre;
        d.xScale = xScale;
        d.yScale = yScale;
        PatDraw(&target, &d);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                if (pixels[(size_t)y * kSide + x] != fill)
                    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                           std::max(box.bottom, y + 1)};
    }
    if (box.Empty()) box = {0, 0, 0, 0};
    else box = {box.left - kCentre, box.top - kCentre, box.right - kCentre, box.bottom - kCentre};
    return known[key] = box;
}

Box At(const Box& b, int x, int y) { return {b.left + x, b.top + y, b.right + x, b.bottom + y}; }

std::string Describe(const Placed& p) {
    std::ostringstream out;
    out << p.what << " [" << p.box.left << "," << p.box.top << " - " << p.box.right << "," << p.box.bottom << ")";
    return out.str();
}

// The labels as DrawTextLabel lays them out, for as long as it lives.
class LabelRecorder {
public:
    LabelRecorder() {
        current = this;
        WatchLabels(&Record);
    }
    ~LabelRecorder() {
        WatchLabels(nullptr);
        current = nullptr;
    }
    LabelRecorder(const LabelRecorder&) = delete;
    LabelRecorder& operator=(const LabelRecorder&) = delete;
    std::vector<Placed> labels;

private:
    static void Record(const LaidOutLabel& l) {
        current->labels.push_back({"label \"" + std::string(l.text) + "\"", {l.left, l.top, l.right, l.bottom}});
    }
    static inline LabelRecorder* current = nullptr;
};

struct LabelsFit : PanelViewFixture {
    void SetUp() override {
        PanelViewFixture::SetUp();
        scenery = std::make_unique<TankScenery>(sim.scenery);
        grid = std::make_unique<TankGrid>(sim.grid);
        sights = std::make_unique<TankSights>(sim.sights);
        stats = sim.substances.stats;
        muddiness = sim.substances.muddiness;
        saved = viewState;
        care = sim.care;
    }
    void TearDown() override {
        sim.scenery = *scenery;
        sim.grid = *grid;
        sim.sights = *sights;
        sim.substances.stats = stats;
        sim.substances.muddiness = muddiness;
        sim.care = care;
        ViewState& s = viewState;
        s.showInfo = saved.showInfo;
        s.showMap = saved.showMap;
        s.living = saved.living;
        s.roomCount = saved.roomCount;
        s.editorTab = saved.editorTab;
        s.dragState = saved.dragState;
        s.creditBlink = saved.creditBlink;
        PanelViewFixture::TearDown();
    }

    // The longest names the program gives and the widest values each field
    // shows, on every creature of a full tank.
    static void Widest() {
        CreatureTables& t = sim.creatures;
        t.creatureCount = kMaxCreatures;
        for (int i = 0; i < t.creatureCount; ++i) {
            Creature& c = t.creatures[i];
            std::snprintf(c.name, sizeof c.name, "NoName_%lld", 9223372036854775807LL);
            c.age = 9999999999LL;
            c.state = i % 2 ? kCreatureActive : kCreatureFrozen;
            for (int s = 0; s < kSubstanceCount; ++s) {
                c.adaptability[s] = -9.9999f;
                c.taste[s] = -9.9999f;
            }
            c.meatEating = 0.9999f;
            c.vitality = 5000;
        }
        std::snprintf(sim.scenery.tankName, sizeof sim.scenery.tankName, "%s", "NoName");
        SubstanceStats& st = sim.substances.stats;
        st.activePellets = 99999;
        st.floating = 99999;
        st.pelletSubstance = 0;
        st.totalSubstance = 199998;
        sim.substances.muddiness = 99.99f;
        viewState.living = kMaxCreatures;
        viewState.roomCount = 99;
        viewState.feedNumber = 99999;
        for (int d = 0; d < kWalls; ++d) sim.sights.doors[d] = 1;
        CareState& care = sim.care;
        care.on = true;
        care.mix = kRecipes;
        care.count = kCareMostPellets;
        care.everyMinutes = care.cleanMinutes = kCareMostMinutes;
    }

    // Draws one view and gathers what it placed: the labels, and the gauges'
    // whole bars, the icons and the controls it drew beside them; then looks
    // for a line of the panel drawn through a label.
    template <typename Draw>
    void Lay(const char* viewName, Draw draw, const std::vector<int>& iconPatterns) {
        LabelRecorder labels;
        DrawRecorder patterns;
        draw();
        std::vector<Placed> others;
        int lastGaugeY = -1, lastGaugeX = 0;
        for (const Drawn& d : patterns.All()) {
            if (d.pattern < 0) continue;
            const Box box = At(WrittenBox(d.pattern, d.flags, d.xScale, d.yScale), d.x, d.y);
            if (d.pattern == kGaugePositive || d.pattern == kGaugeNegative) {
                // A bar is copies a pixel or two apart: one place from its
                // first copy to its last.
                const bool continues = d.y == lastGaugeY && std::abs(d.x - lastGaugeX) <= 2 && !others.empty() &&
                                       others.back().what == "gauge";
                lastGaugeY = d.y;
                lastGaugeX = d.x;
                if (!continues) others.push_back({"gauge", box});
                else {
                    Box& bar = others.back().box;
                    bar = {std::min(bar.left, box.left), std::min(bar.top, box.top), std::max(bar.right, box.right),
                           std::max(bar.bottom, box.bottom)};
                }
                continue;
            }
            lastGaugeY = -1;
            bool control = false;
            for (const PlacedSprite& s : viewState.layout.records)
                control = control || (s.pattern == d.pattern && s.x == d.x && s.y == d.y && s.ScaleX() == d.xScale &&
                                      d.flags == DrawScaledCopy);
            if (control) others.push_back({"control " + std::to_string(d.pattern), box});
            else if (std::find(iconPatterns.begin(), iconPatterns.end(), d.pattern) != iconPatterns.end())
                others.push_back({"icon " + std::to_string(d.pattern), box});
        }
        // The doors and the floor stand in the tank's own list of sprites.
        if (viewState.viewMode == View::Tank)
            for (int k = 0; k < viewState.drawList.count; ++k) {
                const DrawItem& e = viewState.drawList.items[k];
                const bool door = e.pattern >= sprite::Door(0, false) && e.pattern <= sprite::Door(kWalls - 1, true);
                const bool floor = std::find(std::begin(sim.scenery.floorStrips), std::end(sim.scenery.floorStrips),
                                             e.pattern) != std::end(sim.scenery.floorStrips);
                if (!door && !floor) continue;
                others.push_back({door ? "door" : "floor", At(WrittenBox(e.pattern, DrawScaledCopy, (int)e.size,
                                                                         (int)e.size),
                                                              (int)e.x, (int)e.y)});
            }
        const Box window{0, 0, screen().width, screen().height};
        for (size_t i = 0; i < labels.labels.size(); ++i) {
            const Placed& l = labels.labels[i];
            if (l.box.Empty()) continue;
            EXPECT_TRUE(l.box.left >= window.left && l.box.top >= window.top && l.box.right <= window.right &&
                        l.box.bottom <= window.bottom)
                << viewName << ": " << Describe(l) << " leaves the window";
            for (size_t j = i + 1; j < labels.labels.size(); ++j)
                EXPECT_FALSE(l.box.Meets(labels.labels[j].box))
                    << viewName << ": " << Describe(l) << " overlaps " << Describe(labels.labels[j]);
            for (const Placed& o : others)
                EXPECT_FALSE(l.box.Meets(o.box)) << viewName << ": " << Describe(l) << " overlaps " << Describe(o);
        }
        ExpectNoLineThroughPanelLabels(viewName, labels.labels, patterns.Labels());
        // A view whose labels went unseen would pass without a word.
        EXPECT_FALSE(labels.labels.empty()) << viewName << " showed no label to measure";
    }

    // The panel's frames and wells are drawn in lines; a label on the panel
    // sits between them. A line through a label shows in the finished frame
    // as a row (or column) of the label's box whose pixels all differ from
    // the row above (the column left of it), the label's own glyphs aside:
    // the panel's grain and dithering differ pixel by pixel, never in a run.
    static void ExpectNoLineThroughPanelLabels(const char* viewName, const std::vector<Placed>& laid,
                                               const std::vector<Drawn>& asked) {
        const std::vector<uint8_t> pixels = Pixels();
        const int w = screen().width;
        auto at = [&](int x, int y) { return pixels[(size_t)y * w + x]; };
        for (const Placed& l : laid) {
            const Box& b = l.box;
            if (b.Empty() || b.top < 400 || b.bottom > screen().height || b.left < 1 || b.right > w) continue;
            int colour = -1;
            for (const Drawn& d : asked)
                if ("label \"" + d.text + "\"" == l.what) colour = d.colour;
            if (colour < 0) continue;   // a label drawn without the view's own helpers
            auto glyph = [&](int x, int y) { return at(x, y) == colour; };
            constexpr int kLineRun = 8;
            for (int y = b.top + 1; y < b.bottom; ++y) {
                int run = 0;
                for (int x = b.left; x < b.right && run < kLineRun; ++x) {
                    if (glyph(x, y) || glyph(x, y - 1)) continue;
                    run = at(x, y) != at(x, y - 1) ? run + 1 : 0;
                }
                EXPECT_LT(run, kLineRun) << viewName << ": a line of the panel runs through " << Describe(l)
                                         << " at row " << y;
            }
            for (int x = b.left + 1; x < b.right; ++x) {
                int run = 0;
                for (int y = b.top; y < b.bottom && run < kLineRun; ++y) {
                    if (glyph(x, y) || glyph(x - 1, y)) continue;
                    run = at(x, y) != at(x - 1, y) ? run + 1 : 0;
                }
                EXPECT_LT(run, std::min(kLineRun, b.bottom - b.top)) << viewName << ": a line of the panel runs down through "
                                                                      << Describe(l) << " at column " << x;
            }
        }
    }

    // A name in the creature list stands under its own creature's picture,
    // which may reach down to it; the other pictures are icons beside labels.
    std::vector<int> PanelIcons(bool withCreatures = true) const {
        std::vector<int> out;
        for (int s = 0; s < kSubstanceCount; ++s) {
            out.push_back(sprite::FilledPlace(s));
            out.push_back(sprite::EmptyPlace(s));
        }
        for (int m = 0; m < sim.substances.mixCount; ++m) out.push_back(sim.substances.mixIcon[m]);
        if (withCreatures)
            for (int c = 0; c < sim.creatures.creatureCount; ++c) out.push_back(sim.creatures.creatures[c].patternSlot);
        for (int p : {sprite::kReleaseMark, sprite::kFreezeButton, sprite::kFreezeMark, sprite::kReleaseButton})
            out.push_back(p);
        return out;
    }

    std::unique_ptr<TankScenery> scenery;
    std::unique_ptr<TankGrid> grid;
    std::unique_ptr<TankSights> sights;
    SubstanceStats stats{};
    CareState care{};
    float muddiness = 0;
    ViewState saved;
};

TEST_F(LabelsFit, EveryViewAtItsWidestValues) {
    Widest();
    VEXEL* v = &screen();
    viewState.showInfo = true;
    // The care line running and stopped, with the new-tank offer of one tank
    // and of many; the statistics sated and strong at their longest bars,
    // then hungry and weak with every alert showing.
    for (int credit : {1, 99}) {
        sim.grid.newTankCredit = credit;
        sim.care.stopped = credit > 1;
        viewState.viewMode = View::Tank;
        Lay(credit == 1 ? "tank view" : "tank view, many tanks", [&] {
            DrawTankView(v);
            DrawNewTankOffer(v, true);
        }, {});
    }
    SubstanceStats& st = sim.substances.stats;
    st.totalSubstance = st.floating + st.pelletSubstance + 19 * sim.creatures.creatureCount;
    for (int i = 0; i < sim.creatures.creatureCount; ++i) sim.creatures.creatures[i].vitality = 49.99f;
    Lay("tank view, hungry and weak", [&] {
        DrawTankView(v);
        DrawNewTankOffer(v, true);
    }, {});
    Widest();
    sim.grid.newTankCredit = 0;

    viewState.viewMode = View::FoodList;
    for (FoodListMode mode : {FoodListMode::Browsing, FoodListMode::Composing}) {
        viewState.foodListMode = mode;
        SetRecipe(0, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
        sim.substances.currentRecipe = 0;
        Lay(mode == FoodListMode::Browsing ? "food list" : "food composer", [&] { DrawFoodList(v); }, PanelIcons());
    }

    viewState.viewMode = View::CreatureList;
    for (int page : {0, 1}) {
        viewState.listPage = page;
        Lay("creature list", [&] { DrawCreatureList(v); }, PanelIcons(false));
    }

    viewState.viewMode = View::CreaturePage;
    viewState.selectedCreature = 1;
    // Hungry and sated, with every adaptability and taste at the widest
    // number and at the longest bar either way: a crossing of two creatures
    // can reach 16.38.
    const struct {
        const char* name;
        int stomach;
        float value;
    } pages[] = {
        {"creature page, hungry, most negative", 0, -16.383f},
        {"creature page, just hungry, widest number", 9, -9.9999f},
        {"creature page, sated, longest", 999, 16.383f},
        {"creature page, just sated", 40, 9.9999f},
    };
    for (const auto& page : pages) {
        // The stomach total counts each unit held twice.
        Creature& c = sim.creatures.creatures[1];
        std::fill(std::begin(c.stomach), std::end(c.stomach), 0);
        c.stomach[0] = page.stomach;
        std::fill(std::begin(c.adaptability), std::end(c.adaptability), page.value);
        std::fill(std::begin(c.taste), std::end(c.taste), page.value);
        Lay(page.name, [&] { DrawCreaturePage(v); }, PanelIcons());
    }

    viewState.viewMode = View::Profile;
    Lay("profile page", [&] { DrawProfilePage(v); }, PanelIcons());

    // Of the editor's tabs only the environment has labels.
    viewState.viewMode = View::Editor;
    viewState.dragState = DragState::None;
    viewState.editorTab = EditorTab::Environment;
    sim.scenery.floorColour[0] = sim.scenery.floorColour[1] = sim.scenery.floorColour[2] = 200;
    Lay("editor", [&] { DrawTankEditor(v); }, {});

    // The population page before its first sample and with a history of
    // births and losses, over a full tank.
    ResetPopulationHistory();
    Lay("population page, empty", [&] { DrawPopulationPage(v); }, {});
    for (int k = 0; k < 5000; ++k) RecordPopulationStep(TankPassCounts{kMaxCreatures, k % 7, 0, k % 5, k % 3, k % 2});
    Lay("population page", [&] { DrawPopulationPage(v); }, {});
    ResetPopulationHistory();
}

}  // namespace
