#include "support/world_actions.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "views/new_world.h"
#include "app/tank_app.h"
#include "files/dna_file.h"
#include "files/environment_file.h"
#include "files/files_state.h"
#include "files/world_file.h"
#include "gfx/gfx_state.h"
#include "gfx/pattern_table.h"
#include "platform/headless/headless.h"
#include "sim/random.h"
#include "sim/sim_state.h"
#include "sim/tank_grid.h"
#include "support/built_world.h"
#include "support/world_view.h"
#include "views/editor_view.h"
#include "support/tank_frame.h"
#include "views/view_state.h"

// Every save of the world goes through SaveAllData; the test programs link it
// wrapped (-Wl,--wrap), so that each save is seen with the tables it wrote.
extern "C" int __real__Z11SaveAllDataPKc(const char* path);

namespace {
struct SavedWorld {
    std::string base;
    int cell = 0;
    std::string index, tank;
};

struct Program {
    std::string root, folder;   // everything of the run, and the worlds of the sequence
    std::unique_ptr<TankInstance> app;
    std::unique_ptr<TankApp> window;
    // The program as it stands once it has built its world: every fresh
    // program starts from these tables and holds no more pictures than then.
    BuiltWorld built;
    std::vector<std::string> seedWorlds;   // worlds of other seeds, saved by the program at the start
    bool seeding = false;
    // What the sequence has saved: the last view of each tank of each world,
    // the worlds that can be opened, the creature files that can be loaded.
    std::map<std::pair<std::string, int>, std::string> tanks;
    std::set<std::string> worlds;
    std::vector<std::string> dnaFiles;
    std::vector<SavedWorld> pendingChecks;
    int newNames = 0;
    int checkNumber = 0;
};

// A fresh program checking a save, running beside the sequence.
struct Check {
    pid_t pid;
    int output;
    std::string base, folder;
    int action;   // the action that saved it
};
Program* program = nullptr;

int CurrentCellOf() { return CellIndex(sim.grid.tankX, sim.grid.tankY, sim.grid.tankZ); }

// The saves land here: the tables are as they were written.
int SeenSave(const char* path) {
    const std::string before = filesState.basePath;
    const int saved = __real__Z11SaveAllDataPKc(path);
    if (!saved || !program || program->seeding) return saved;
    const std::string base = filesState.basePath;
    const int cell = CurrentCellOf();
    // A world saved under a new name takes its other tanks along.
    if (!before.empty() && before != base)
        for (const auto& [key, view] : std::map(program->tanks))
            if (key.first == before && key.second != cell) program->tanks[{base, key.second}] = view;
    program->tanks[{base, cell}] = TankView();
    program->worlds.insert(base);
    program->pendingChecks.push_back({base, cell, IndexView(), TankView()});
    return saved;
}
}  // namespace

extern "C" int __wrap__Z11SaveAllDataPKc(const char* path) { return SeenSave(path); }

namespace {
// The bytes of a sequence, taken as they are needed; past the end every
// value is 0 and the sequence is over.
struct Bytes {
    const uint8_t* p;
    size_t left;
    bool Done() const { return left == 0; }
    int Byte() {
        if (!left) return 0;
        --left;
        return *p++;
    }
    int Below(int n) { return n <= 256 ? Byte() % n : (Byte() << 8 | Byte()) % n; }
    uint32_t Word() { return (uint32_t)Byte() << 24 | (uint32_t)Byte() << 16 | (uint32_t)Byte() << 8 | (uint32_t)Byte(); }
};

// Any UTF-8 text a name dialog brings back (it takes no control characters):
// letters, blanks, accents, CJK, emoji, the byte order mark, the wide and the
// no-break spaces, and more than the name's 255 bytes.
std::string AnyUtf8(Bytes& in) {
    static const char* const pieces[] = {"a", "Z", "0", " ", "_", "-", ",", ".", "%d", "%s", "é", "ß", "Ω",
                                         "日本", "魚", "😀", "🐟", "\xEF\xBB\xBF", "\u00A0", "\u3000", "\u2028"};
    const int count = (int)(sizeof pieces / sizeof *pieces);
    std::string text;
    const int length = in.Byte() < 32 ? in.Below(300) : in.Below(12);
    for (int i = 0; i < length; ++i) text += pieces[in.Below(count)];
    return text;
}


const Control kClickRecords[] = {
    Control::ResetCreatures, Control::CreatureList, Control::TankView, Control::Previous, Control::Next,
    Control::RedDown, Control::RedUp, Control::GreenDown, Control::GreenUp, Control::BlueDown, Control::BlueUp,
    Control::SubstancesOnButton, Control::SubstancesOffButton, Control::FoodList, Control::FeedOrAddMix,
    Control::FeedPlus10, Control::FeedMinus10, Control::NewMix, Control::FeedPlus50, Control::FeedMinus50,
    Control::RenameCreature, Control::ReleaseCreature, Control::FreezeCreature, Control::ReleaseAll,
    Control::FreezeAll, Control::CleanTank, SubstancePlus(0), SubstancePlus(1), SubstancePlus(2),
    SubstancePlus(3), SubstancePlus(4), SubstancePlus(5), SubstancePlus(6), SubstancePlus(7), SubstancePlus(8),
    SubstancePlus(9), SubstanceMinus(0), SubstanceMinus(1), SubstanceMinus(2), SubstanceMinus(3),
    SubstanceMinus(4), SubstanceMinus(5), SubstanceMinus(6), SubstanceMinus(7), SubstanceMinus(8),
    SubstanceMinus(9), Control::TankEditor, Control::PlantsTab, Control::StonesTab, Control::EnvironmentTab,
    StoneTemplate(0), StoneTemplate(6), StoneTemplate(11), StoneTemplate(16), StoneTemplate(23),
    PlantTemplate(0), PlantTemplate(2), PlantTemplate(7), PlantTemplate(12), PlantTemplate(17),
    PlantTemplate(23), Control::InfoOnButton, Control::InfoOffButton, Control::MapOnButton,
    Control::MapOffButton, Control::AutoMoveStop, Control::AutoMoveStart, Control::ProfileSpot,
    Control::RenameTank
};
const int kKeys[] = {plat::KeyA + 'C' - 'A', plat::KeyA + 'I' - 'A', plat::KeyA + 'S' - 'A', plat::KeyA + 'P' - 'A',
                     plat::KeyA + 'M' - 'A', plat::KeyA + 'F' - 'A', plat::KeyA + 'E' - 'A', plat::KeyA + 'G' - 'A',
                     plat::KeyReturn,        plat::KeyEscape,        plat::KeyF1 + 11,       plat::KeyLeft,
                     plat::KeyRight,         plat::KeyUp,            plat::KeyDown,          plat::KeyDelete};

struct Run {
    Program& p;
    Bytes in;
    WorldRun result;
    std::string log;
    // Answers given for this action, and how many of each the program had
    // taken before it.
    size_t boxesBefore = 0, textsBefore = 0, filesBefore = 0;
    int boxAnswers = 0, textAnswers = 0, fileAnswers = 0;
    bool cancelledChooser = false;

    bool Failed() const { return !result.failure.empty(); }
    void Fail(const std::string& what) {
        if (!Failed()) result.failure = what + "\nafter the actions:" + log;
    }
    void Note(const std::string& what) {
        log += "\n  " + what;
        result.actions += 1;
    }

    // --- answers -------------------------------------------------------
    void Begin() {
        boxesBefore = headless::Boxes().size();
        textsBefore = headless::TextCalls().size();
        filesBefore = headless::FileCalls().size();
        boxAnswers = textAnswers = fileAnswers = 0;
        cancelledChooser = false;
    }
    void AnswerBox() {
        const bool ok = in.Byte() % 4 != 0;
        headless::AnswerBox(ok ? plat::AnswerOk : plat::AnswerCancel);
        ++boxAnswers;
    }
    void AnswerText() {
        const bool ok = in.Byte() % 5 != 0;
        headless::AnswerText(ok, ok ? AnyUtf8(in) : "");
        ++textAnswers;
    }
    void AnswerFile(const std::string& path) {
        if (in.Byte() % 10 == 0) {
            headless::AnswerFile(false, "");
            cancelledChooser = true;
        } else {
            headless::AnswerFile(true, path);
        }
        ++fileAnswers;
    }
    // A box the program shows that says a file was refused, a save failed or
    // a tank was lost breaks the promise; after a cancelled chooser the
    // program may say that nothing was saved.
    void End() {
        const auto& boxes = headless::Boxes();
        const size_t shownBoxes = boxes.size() - boxesBefore;
        const size_t shownTexts = headless::TextCalls().size() - textsBefore;
        const size_t shownFiles = headless::FileCalls().size() - filesBefore;
        if ((int)shownFiles < fileAnswers) Fail("the driver's file chooser was not asked for");
        if ((int)shownFiles > fileAnswers) cancelledChooser = true;   // an unexpected chooser answers Cancel
        for (size_t i = boxesBefore; i < boxes.size() && !Failed(); ++i) {
            const headless::BoxCall& b = boxes[i];
            if (b.icon != plat::IconWarning && b.icon != plat::IconError) continue;
            if (b.caption == "Cannot feed") continue;
            if (cancelledChooser && b.text.find("could not be saved") != std::string::npos) continue;
            Fail("the program said: [" + b.caption + "] " + b.text);
        }
        // Answers not taken are used up here, so the next action starts clean.
        for (int k = (int)shownBoxes; k < boxAnswers; ++k) plat::MessageBox("", "", plat::BoxOk, plat::IconInfo);
        char scratch[kPathCapacity];
        for (int k = (int)shownTexts; k < textAnswers; ++k) plat::TextDialog("", "", scratch, sizeof scratch);
        for (int k = (int)shownFiles; k < fileAnswers; ++k) plat::ChooseFile(false, "", "", "", scratch, sizeof scratch);
        CheckSaves();
    }

    // --- the fresh program ---------------------------------------------
    // Each save is checked by a fresh program in a child process, on links to
    // the files as they were saved, so that the sequence goes on meanwhile
    // and later saves cannot change what the child reads.
    std::vector<Check> running;

    void CheckSaves() {
        std::vector<SavedWorld> checks;
        checks.swap(p.pendingChecks);
        for (size_t i = 0; i < checks.size() && !Failed(); ++i) {
            bool later = false;   // a later save of the same world replaced these files
            for (size_t j = i + 1; j < checks.size(); ++j) later |= checks[j].base == checks[i].base;
            if (!later) StartCheck(checks[i]);
        }
    }

    void StartCheck(const SavedWorld& w) {
        while (running.size() >= 4) FinishCheck();
        namespace fs = std::filesystem;
        const std::string folder = p.root + "/check" + std::to_string(++p.checkNumber);
        fs::remove_all(folder);
        fs::create_directories(folder);
        const std::string prefix = fs::path(w.base).filename().string();
        for (const auto& entry : fs::directory_iterator(fs::path(w.base).parent_path())) {
            const std::string name = entry.path().filename().string();
            if (name == prefix + ".qvr" || (name.rfind(prefix + "_", 0) == 0 && name.find(".part") == std::string::npos))
                fs::create_hard_link(entry.path(), folder + "/w" + name.substr(prefix.size()));
        }
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return Fail("no pipe for the fresh program");
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            dup2(pipeEnds[1], 2);
            const std::string problem = FreshLoad(w, folder + "/w");
            if (!problem.empty()) std::fprintf(stderr, "%s\n", problem.c_str());
            std::fflush(stderr);
            _exit(problem.empty() ? 0 : 1);
        }
        close(pipeEnds[1]);
        running.push_back({child, pipeEnds[0], w.base, folder, result.actions});
    }

    void FinishCheck() {
        const Check c = running.front();
        running.erase(running.begin());
        std::string said;
        char chunk[4096];
        for (ssize_t n; (n = read(c.output, chunk, sizeof chunk)) > 0;) said.append(chunk, (size_t)n);
        close(c.output);
        int status = 0;
        waitpid(c.pid, &status, 0);
        ++result.savesChecked;
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            std::filesystem::remove_all(c.folder);
            return;
        }
        if (WIFSIGNALED(status)) said += "\n(the fresh program died of signal " + std::to_string(WTERMSIG(status)) + ")";
        Fail("the world saved as " + c.base + " by action " + std::to_string(c.action) + " (its files kept in " + c.folder +
             ") does not load back in a fresh program: " + (said.empty() ? "(nothing said)" : said));
    }
    void FinishChecks() {
        while (!running.empty()) FinishCheck();
    }

    std::string FreshLoad(const SavedWorld& w, const std::string& linked) {
        p.built.Restore();
        if (!LoadAllData(linked.c_str())) return "the fresh program refused it";
        std::string difference = FirstDifference(w.index, IndexView());
        if (!difference.empty()) return "its index differs at " + difference;
        difference = FirstDifference(w.tank, TankView());
        if (!difference.empty()) return "its current tank differs at " + difference;
        const TankGrid grid = sim.grid;
        for (int cell = 0; cell < kGridCells; ++cell) {
            if (!grid.tankExists[cell] || cell == w.cell) continue;
            const int gx = cell / 81, gy = cell / 9 % 9, gz = cell % 9;
            const std::string where = "tank " + std::to_string(gx) + "," + std::to_string(gy) + "," + std::to_string(gz);
            FormTankPaths(linked.c_str(), gx, gy, gz);
            // A tank made and not yet left has no files: it is entered as a
            // new, empty one.
            if (!std::filesystem::exists(filesState.dnaPath) && !p.tanks.count({w.base, cell})) continue;
            if (!LoadDna(filesState.dnaPath) || !LoadEnvironment(filesState.environmentPath))
                return where + " of the grid does not load";
            const auto last = p.tanks.find({w.base, cell});
            if (last == p.tanks.end()) continue;
            difference = FirstDifference(last->second, TankView());
            if (!difference.empty()) return where + " differs from its last save at " + difference;
        }
        return "";
    }

    // --- actions -------------------------------------------------------
    void Click(int x, int y) {
        headless::SetPointer(x - 4, y - 7);
        // As on the desktop, a frame has seen the pointer before the click:
        // the editor chooses the object under it.
        if (viewState.viewMode == View::Editor) DrawTankEditor(&p.window->screen);
        WindowProc({plat::MsgLButtonDown, 1, plat::PackXY(x - 4, y - 7)});
    }
    void ClickRecord(Control record) {
        const PlacedSprite& s = viewState.layout[record];
        Click(s.x + s.ScaleX() * PatternWidth(s.pattern) / 512, s.y + s.ScaleY() * PatternHeight(s.pattern) / 512);
    }
    void Key(int key) { WindowProc({plat::MsgKeyDown, (uintptr_t)key, 0}); }
    // The file and move controls are the tank view's.
    void ToTankView() {
        if (viewState.viewMode != View::Tank) Key(plat::KeyA + 'M' - 'A');
        if (viewState.showPopulation) Key(plat::KeyA + 'G' - 'A');
    }

    std::string NewBase() { return p.folder + "/world" + std::to_string(++p.newNames); }
    template <typename Set>
    std::string Pick(const Set& set) {
        auto it = set.begin();
        std::advance(it, in.Below((int)set.size()));
        return *it;
    }
    std::string SavePath() {
        const int choice = in.Below(4);
        if (choice == 0 && !p.worlds.empty()) return Pick(p.worlds) + ".qvr";
        if (choice == 1 && filesState.basePath[0]) return std::string(filesState.basePath) + ".qvr";
        return NewBase() + (choice == 2 ? ".QVR" : ".qvr");
    }

    void Frames(int n) {
        for (int k = 0; k < n && !Failed(); ++k) {
            headless::Advance(100);
            if (viewState.viewMode == View::Tank) LiveTankViewFrame();
            CheckSaves();   // the automatic tour saves as it moves
        }
        p.window->OnFrame(p.window->GetDC(), 0);
    }

    void Step() {
        Begin();
        const int op = in.Below(16);
        char text[96];
        switch (op) {
            case 0:
            case 1:
            case 2: {   // a control, sometimes many times over (the editor's levels to their ends)
                const Control record = kClickRecords[in.Below((int)(sizeof kClickRecords / sizeof *kClickRecords))];
                const int b = in.Byte();
                const int times = b < 200 ? 1 : 1 + (b - 200) % 8;
                std::snprintf(text, sizeof text, "click record %d x%d (view %d)", (int)record, times,
                              (int)viewState.viewMode);
                Note(text);
                for (int t = 0; t < times; ++t) {
                    AnswerBox();
                    AnswerText();
                    ClickRecord(record);
                }
                break;
            }
            case 3: {   // a point in the tank: a creature of the list, a drop or a pick-up in the editor
                const int x = 1 + in.Below(398), y = 1 + in.Below(398);
                std::snprintf(text, sizeof text, "click at %d,%d (view %d)", x, y, (int)viewState.viewMode);
                Note(text);
                AnswerBox();
                Click(x, y);
                break;
            }
            case 4:
            case 5: {
                const int key = kKeys[in.Below((int)(sizeof kKeys / sizeof *kKeys))];
                std::snprintf(text, sizeof text, "key %d (view %d)", key, (int)viewState.viewMode);
                Note(text);
                AnswerBox();
                Key(key);
                break;
            }
            case 6:
            case 7: {
                const int n = 1 + in.Below(in.Byte() < 16 ? 200 : 20);
                std::snprintf(text, sizeof text, "%d frames (view %d)", n, (int)viewState.viewMode);
                Note(text);
                Frames(n);
                break;
            }
            case 8: {
                static const uint32_t waits[] = {1000, 30000, 61000, 600000, 86400000};
                const uint32_t ms = waits[in.Below(5)];
                std::snprintf(text, sizeof text, "wait %u s", ms / 1000);
                Note(text);
                headless::Advance(ms);
                break;
            }
            case 9: {
                ToTankView();
                const std::string path = SavePath();
                Note("Save As " + path);
                AnswerFile(path);
                ClickRecord(Control::SaveWorld);
                break;
            }
            case 10: {
                if (p.worlds.empty()) break;
                ToTankView();
                const std::string base = Pick(p.worlds);
                Note("Load " + base);
                AnswerFile(base + ".qvr");
                ClickRecord(Control::LoadWorld);
                if (!cancelledChooser) ++result.loads;
                break;
            }
            case 11: {
                const std::string path = p.folder + "/genomes" + std::to_string(in.Below(3)) + ".dna";
                Note("D to " + path);
                AnswerFile(path);
                Key(plat::KeyA + 'D' - 'A');
                if (!cancelledChooser && std::find(p.dnaFiles.begin(), p.dnaFiles.end(), path) == p.dnaFiles.end())
                    p.dnaFiles.push_back(path);
                break;
            }
            case 12: {
                std::vector<std::string> files = p.dnaFiles;
                for (const auto& [key, view] : p.tanks) {
                    const int c = key.second;
                    std::snprintf(text, sizeof text, "_%d_%d_%d.dna", c / 81, c / 9 % 9, c % 9);
                    files.push_back(key.first + text);
                }
                if (files.empty()) break;
                const std::string path = files[in.Below((int)files.size())];
                Note("L from " + path);
                AnswerFile(path);
                Key(plat::KeyA + 'L' - 'A');
                if (!cancelledChooser) ++result.loads;
                break;
            }
            case 13:
            case 14: {   // through a door, or a new tank beyond one
                ToTankView();
                const int d = in.Below(6);
                int gx, gy, gz;
                if (!NeighbourCell(d, &gx, &gy, &gz)) break;
                const bool exists = sim.grid.tankExists[CellIndex(gx, gy, gz)];
                if (!exists && sim.grid.newTankCredit <= 0) break;
                AnswerBox();
                std::snprintf(text, sizeof text, "%s wall %d (%d waiting)", exists ? "move through" : "create beyond", d,
                              sim.creatures.migrantCount[d]);
                Note(text);
                // A world without a name asks for one before it saves.
                if (!filesState.basePath[0]) {
                    const std::string path = NewBase() + ".qvr";
                    headless::AnswerFile(true, path);
                    ++fileAnswers;
                }
                ClickRecord(exists ? MoveButton(d) : CreateButton(d));
                // Declining the confirmation leaves the chooser unasked.
                if (headless::FileCalls().size() - filesBefore < (size_t)fileAnswers) {
                    plat::ChooseFile(false, "", "", "", text, sizeof text);
                    --fileAnswers;
                    filesBefore += 1;
                }
                break;
            }
            case 15: {   // one plant picked up and dropped again, many times over
                if (viewState.viewMode != View::Editor) Key(plat::KeyA + 'E' - 'A');
                if (viewState.editorTab != EditorTab::Plants) ClickRecord(Control::PlantsTab);
                const int times = 1 + in.Byte();
                std::snprintf(text, sizeof text, "move a plant %d times", times);
                Note(text);
                if (sim.scenery.plantCount == 0 && sim.scenery.stoneCount == 0) {
                    ClickRecord(PlantTemplate(in.Below(kTemplateControls)));
                    Click(50 + in.Below(300), 150 + in.Below(200));
                }
                for (int t = 0; t < times && sim.scenery.plantCount + sim.scenery.stoneCount > 0; ++t) {
                    const Plant& last = sim.scenery.plants[std::max(sim.scenery.plantCount - 1, 0)];
                    Click(std::clamp(last.x, 1, 399), std::clamp(400 - last.z, 1, 399));
                    if (viewState.dragState == DragState::None) break;
                    Click(20 + in.Below(360), 150 + in.Below(240));
                }
                break;
            }
            default: break;
        }
        End();
    }
};

// The sequence's world: one of the seed worlds, opened under a name of its
// own or taken as a new world without one, and then some of the values a
// loaded world may hold: a clock near the end of the 32-bit seconds, a name
// counter near its top, tanks to create.
void SeedWorld(Run& run) {
    Program& p = run.p;
    const int world = run.in.Below((int)p.seedWorlds.size());
    const int edges = run.in.Byte();
    const uint32_t seed = run.in.Word();
    std::filesystem::remove_all(p.folder);
    std::filesystem::create_directories(p.folder);
    p.tanks.clear();
    p.worlds.clear();
    p.dnaFiles.clear();
    p.pendingChecks.clear();
    headless::SetMilliseconds(0);
    headless::SetWallSeconds(edges & 1 ? INT_MAX - 3600 : 1'800'000'000);
    p.built.Restore();
    const std::string base = p.folder + "/opened";
    for (const char* end : {".qvr", "_4_4_4.dna", "_4_4_4.env", "_4_4_4.kvr"})
        std::filesystem::copy_file(p.seedWorlds[world] + end, base + end);
    if (!LoadAllData(base.c_str())) run.Fail("the seed world " + p.seedWorlds[world] + " does not load");
    if (edges & 2) {
        p.worlds.insert(base);
        p.tanks[{base, CurrentCellOf()}] = TankView();
    } else {
        filesState = FilesState{};   // a new world, not yet named
    }
    viewState.systemCursorHidden = true;
    SeedRandom(seed);
    if (edges & 4) sim.creatures.nameCounter = INT_MAX - 3;
    sim.grid.newTankCredit = edges >> 3 & 3;
    char text[160];
    std::snprintf(text, sizeof text, "seed world %d %s, random seed %u, wall clock %lld, name counter %lld, %d tanks to create",
                  world, edges & 2 ? "opened" : "as a new world", seed, (long long)plat::WallSeconds(),
                  (long long)sim.creatures.nameCounter, sim.grid.newTankCredit);
    run.log += "\n  ";
    run.log += text;
}
}  // namespace

void StartWorldActions(const std::string& root) {
    // Never destroyed: the window would save its world at the end of the run.
    static Program& started = *new Program;
    program = &started;
    Program& p = started;
    p.root = root;
    p.folder = root + "/worlds";
    headless::Reset();
    headless::SetWallSeconds(1'800'000'000);
    p.app = std::make_unique<TankInstance>(nullptr, nullptr);
    p.window = std::make_unique<TankApp>(-1, 0, nullptr);
    // Worlds of a few seeds, each built by the program's world builder as a
    // start does and saved by it; the last one built stays as the program's.
    const int archiveEnd = gfx.patterns.slotCount;
    const std::string seeds = root + "/seeds";
    std::filesystem::remove_all(seeds);
    std::filesystem::create_directories(seeds);
    p.seeding = true;
    int firstSlots[kMaxCreatures] = {};
    for (int k = 0; k < 6; ++k) {
        PatFreeFrom(archiveEnd);
        ResetSimState();
        filesState = FilesState{};
        SeedRandom(1000 + k);
        if (k == 0) p.window->InitialiseAllData();
        else BuildNewWorld();
        if (k == 0) std::memcpy(firstSlots, sim.creatures.creatureSlots, sizeof firstSlots);
        if (std::memcmp(firstSlots, sim.creatures.creatureSlots, sizeof firstSlots) != 0) {
            std::fprintf(stderr, "world_actions: the world builder laid the creatures out elsewhere\n");
            std::abort();
        }
        p.seedWorlds.push_back(seeds + "/seed" + std::to_string(k));
        if (!SaveAllData(p.seedWorlds.back().c_str())) {
            std::fprintf(stderr, "world_actions: cannot save the seed world %s\n", p.seedWorlds.back().c_str());
            std::abort();
        }
    }
    p.seeding = false;
    p.built = BuiltWorld::Take();
}

WorldRun RunWorldActions(const uint8_t* bytes, size_t size) {
    Run run{*program, {bytes, size}, {}, {}, 0, 0, 0, 0, 0, 0, false, {}};
    SeedWorld(run);
    while (!run.in.Done() && !run.Failed()) run.Step();
    run.FinishChecks();
    return run.result;
}
