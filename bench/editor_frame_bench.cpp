// One frame of the tank editor with a furnished tank: the pointer over the
// panel, and over the tank, where the plant or stone a click would take is
// ringed over everything.
#include <benchmark/benchmark.h>

#include "bench_world.h"
#include "sim/plants.h"
#include "sim/sim_state.h"
#include "sim/tank_floor.h"
#include "sim/tank_scenery.h"
#include "views/editor_view.h"
#include "views/view_state.h"

namespace {
VEXEL screen;

void FurnishedEditor() {
    static bool made = false;
    if (!made) {
        StartBenchWorld(&screen);
        made = true;
    }
    TankScenery& s = sim.scenery;
    s.plantCount = s.stoneCount = 0;
    for (int i = 0; i < 10; ++i) {
        Plant& p = s.plants[s.plantCount++] = s.plantTemplates[i];
        p.x = 20 + i * 37;
        p.z = 40 + (i * 53) % 300;
        p.plantMaxSize = 300;
    }
    PlacePlantsOnFloor();
    for (int i = 0; i < 5; ++i) s.stones[s.stoneCount++] = Stone{60 + i * 70, 340, 60 + i * 50, 469, 900, 0, {}};
    viewState.viewMode = View::Editor;
    viewState.editorTab = EditorTab::Stones;
    viewState.dragState = DragState::None;
    viewState.systemCursorHidden = true;
}

void EditorFrame(benchmark::State& state, int pointerY) {
    FurnishedEditor();
    headless::SetPointer(200 - 4, pointerY - 7);
    DrawTankEditor(&screen);   // the tank's floor point, kept over the panel
    for (auto _ : state) {
        DrawTankEditor(&screen);
        benchmark::DoNotOptimize(screen.pixels);
    }
}
void BM_EditorFramePointerOverPanel(benchmark::State& state) { EditorFrame(state, 500); }
void BM_EditorFrameRingingAStone(benchmark::State& state) { EditorFrame(state, 240); }
BENCHMARK(BM_EditorFramePointerOverPanel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorFrameRingingAStone)->Unit(benchmark::kMicrosecond);
}  // namespace
