/*
 * Runs one world frame by frame on the headless platform's virtual clock. PrepareWorld sets the
 * clock, the random numbers and the world; each RunBatchFrame then does care, tank step,
 * population record and clock tick, and its counts are tallied into CSV rows. The world lives in
 * global state such as `sim` and `filesState`, so a process holds one at a time.
 */
#include "batch/sim_run.h"

#include <cstdio>
#include <memory>

#include "batch/sim_progress.h"
#include "files/files_state.h"
#include "files/stats_csv.h"
#include "files/tank_moves.h"
#include "files/world_file.h"
#include "files/world_save.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "sim/care_schedule.h"
#include "sim/population_stats.h"
#include "sim/random.h"
#include "sim/sim_state.h"
#include "sim/tank_clock.h"
#include "sim/tank_step.h"
#include "sim/world_start.h"

namespace {
constexpr int kFrameMilliseconds = 10;

int Fail(const std::string& why) {
    std::fprintf(stderr, "kelvora-sim: %s\n", why.c_str());
    return 1;
}

// The headless clock counts milliseconds in 32 bits; long runs move whole
// seconds of it into the wall clock's base, which leaves the wall clock as it
// was, so that a run of years keeps its 10 ms a frame.
void TickFrameClock() {
    plat::Sleep(kFrameMilliseconds);
    const uint32_t ms = plat::Milliseconds();
    if (ms < (1u << 31)) return;
    headless::SetWallSeconds(plat::WallSeconds());
    // The part below a second is carried over: at 2147483650 ms the count restarts at 650.
    headless::SetMilliseconds(ms % 1000);
}

// The clock and seed are set before the world is built, so that the build starts from them. A new
// world is built even when one is to be loaded over it.
bool PrepareWorld(const SimOptions& o, int64_t wallStart) {
    headless::SetWallSeconds(wallStart);
    headless::SetMilliseconds(0);
    filesState = FilesState{};
    SeedRandom(o.seed);
    StartNewWorld(kWindowSwimBounds);
    if (o.load.empty()) return true;
    if (LoadAllData(WorldBase(o.load).c_str())) return true;
    Fail("the world " + o.load + " could not be loaded");
    return false;
}

struct CsvFile {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, std::fclose};
    bool Open(const std::string& path) {
        file.reset(std::fopen(path.c_str(), "wb"));
        return file && WriteStatsHeader(file.get());
    }
    bool Row(int64_t frame, const PopulationTally& tally) {
        // Without a file this reports success, so RunSimulation need not ask whether a CSV was
        // wanted.
        return !file || WriteStatsRow(file.get(), frame, SamplePopulation(tally));
    }
    // release() gives up ownership first, so the file is not closed a second time. Buffered data
    // may be written as late as fclose, so its result counts as a write result.
    bool Close() { return !file || std::fclose(file.release()) == 0; }
};
}  // namespace

TankPassCounts RunBatchFrame(int64_t frame, const SimOptions& o) {
    // The care range is this one frame, from `frame` up to but not including frame + 1.
    RunCareFrames(o.feeds.data(), (int)o.feeds.size(), o.cleanEvery, frame, frame + 1, kWindowSwimBounds);
    // A frame of the tank view, with nothing drawn.
    AutoTour();
    const TankPassCounts counts = StepTank(TankClockNow(), kWindowSwimBounds).counts;
    RecordTankPopulation();
    TickFrameClock();
    return counts;
}

std::string WorldBase(const std::string& path) {
    const std::string ext = ".qvr";
    // "tank.qvr" becomes "tank"; a path of just ".qvr" is kept, as its base would be empty.
    if (path.size() > ext.size() && path.compare(path.size() - ext.size(), ext.size(), ext) == 0)
        return path.substr(0, path.size() - ext.size());
    return path;
}

int RunSimulation(const SimOptions& o, int64_t wallStart) {
    if (!PrepareWorld(o, wallStart)) return 1;
    // The number of mixes belongs to the world, so this waits until it is built or loaded.
    for (const FeedPlan& f : o.feeds)
        if (f.mix >= sim.substances.mixCount)
            return Fail("--feed names mix " + std::to_string(f.mix) + ", but the world has " +
                        std::to_string(sim.substances.mixCount) + " mixes (0 to " +
                        std::to_string(sim.substances.mixCount - 1) + ")");
    CsvFile csv;
    if (!o.csv.empty() && !csv.Open(o.csv)) return Fail("cannot write " + o.csv);
    PopulationTally tally;
    if (!csv.Row(0, tally)) return Fail("cannot write " + o.csv);
    ProgressBar progress(o.frames);
    for (int64_t frame = 0; frame < o.frames;) {
        tally.Add(RunBatchFrame(frame, o));
        ++frame;
        // The last frame gets a row even off the beat: 250 frames with `every` at 100 give rows at
        // 0, 100, 200 and 250, the last tallying 50 frames. ParseSimOptions keeps `every` at 1 or
        // more, which the remainder needs.
        if (frame % o.every == 0 || frame == o.frames) {
            if (!csv.Row(frame, tally)) return Fail("cannot write " + o.csv);
            tally = PopulationTally{};
        }
        progress.Update(frame);
    }
    progress.Finish(o.frames);
    if (!csv.Close()) return Fail("cannot write " + o.csv);
    if (!o.save.empty() && !SaveAllData(WorldBase(o.save).c_str()))
        return Fail("cannot save the world as " + WorldBase(o.save) + ".qvr: " + LastSaveFailure());
    return 0;
}
