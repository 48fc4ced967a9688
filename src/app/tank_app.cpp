#include "app/tank_app.h"

#include <cstdio>

#include "app/commands.h"
#include "app/intro.h"
#include "app/settings.h"
#include "sim/sprite_archive.h"
#include "sim/sprite_ids.h"
#include "sound/sound_ids.h"
#include "views/new_world.h"
#include "app/simple_window.h"
#include "platform/version.h"
#include "files/file_dialogs.h"
#include "files/files_state.h"
#include "files/world_file.h"
#include "gfx/gfx_state.h"
#include "gfx/text_draw.h"
#include "platform/platform.h"
#include "sim/random.h"
#include "sound/sound.h"
#include "views/panel_widgets.h"
#include "views/tank_view.h"
#include "views/view_state.h"

TankInstance::TankInstance(void* module_, void* previous) : SimpleApp(module_, previous) {
    initialised = 0;
    if (!previousInstance && !RegisterWindowClass("SimpleWindow", CursorNone, "KELVORA", nullptr, 0, 0x8)) return;
    if (EnterSpriteArchive(module)) {
        initialised = 1;
    } else {
        plat::MessageBox("!PatEntryDAR", nullptr, plat::BoxOk, plat::IconError);
    }
}

TankApp::TankApp(int x, int y, SimpleWindow* parent)
    : FrameWindow("SimpleWindow", "", StyleCaption | StyleSysMenu | StyleMinimizeBox, x, y, 0, 0, parent, kProgramTitle) {
    startupState = Startup::Intro;
    pausePicture = -1;
    VexelInitEx(&screen, handle);
    if (handle) {
        SizeBackBuffer(&screen, gfx.screenWidth, gfx.screenHeight, sprite::kPalette, &palette);
        VexelClear(&screen, 0);
        SeedRandom((uint32_t)plat::WallSeconds());
        dataReady = false;
        startupState = Startup::Intro;
    }
}

TankApp::~TankApp() {
    KeepWorldAtExit();
    SoundEnd();
    dataReady = true;
    if (VexelSelfCheck(&screen)) VexelEnd(&screen);
}

bool TankApp::KeepWorldAtExit() {
    if (startupState != Startup::World || worldAtExit != WorldToSave) return true;
    worldAtExit = WorldKept;
    return SaveWorldAtExit() == 1;
}

// Closing a world that has no name asks while the window is still there, as
// desktop programs do; Cancel, or a chooser left without a name, keeps the
// program running with its world. A named world is saved at the end as it is.
int TankApp::OnClose() {
    if (startupState == Startup::World && !filesState.documentName[0] && worldAtExit == WorldToSave) {
        switch (plat::MessageBox("This world has not been saved.\nSave it before closing?", "Close",
                                 plat::BoxSaveDiscardCancel, plat::IconQuestion)) {
            case plat::AnswerOk:
                if (!SaveBeforeClosing()) return 0;
                break;
            case plat::AnswerDiscard:
                worldAtExit = WorldDiscarded;
                break;
            default:
                return 0;
        }
    }
    return FrameWindow::OnClose();
}

bool TankApp::SaveBeforeClosing() {
    if (!AskWorldPath(true)) return plat::ChooseFileFailed();   // none to ask with: the end saves it under a new name
    if (SaveAllData(filesState.dialogPath)) {
        worldAtExit = WorldKept;
        return true;
    }
    char text[kPathCapacity + 120];
    std::snprintf(text, sizeof text, "The world could not be saved as\n%s.qvr.\nThe program goes on with it.",
                  filesState.dialogPath);
    plat::MessageBox(text, "Save All Data", plat::BoxOk, plat::IconWarning);
    return false;
}

void TankApp::OpenSound() {
    SoundInit(nullptr, handle);
    LoadSounds();
}

void TankApp::OnPaint(DeviceContext dc) { VexelPresent(&screen, dc, 0, 0); }

void TankApp::OnCursorChanged() {
    if (appState.currentCursor == CursorNone) return;
    DeviceContext dc = GetDC();
    OnFrame(dc, 0);
    ReleaseDC(dc);
}

void TankApp::OnRunStateChanged(int oldState) {
    if (((oldState ^ RunState()) & 2) == 0 || !pauseFlag) return;
    if (pausePicture == -1) DrawPauseText(&screen);
    Invalidate(false);
}

int TankApp::OnFrame(DeviceContext dc, unsigned) {
    if (startupState == Startup::Intro) {
        PlayIntro(this, dc);   // presents its own frames, the last one before the world is built
        return 1;
    }
    RunView(dc);
    VexelPresent(&screen, dc, 0, 0);
    return 1;
}

void TankApp::RunView(DeviceContext) {
    NoteSystemCursorHidden(appState.currentCursor == CursorNone);
    // The system arrow, shown while the tank stops, points where clicks act
    // just as the drawn one does.
    if (screen.scale != arrowTipScale) {
        const Point tip = SystemArrowTip(screen.scale);
        plat::CursorSetArrowTip(tip.x, tip.y);
        arrowTipScale = screen.scale;
    }
    ::RunView(&screen);
}

bool TankApp::SetScreenMode(bool fullScreen) {
    if (fullScreen) {
        SizeBackBuffer(&screen, 640, 480, sprite::kPalette, nullptr);
        if (VexelScreenMode(&screen, 1)) {
            SetStyle(Style() & ~StyleCaption);
            fullScreenFlag = true;
            return true;
        }
    }
    SizeBackBuffer(&screen, 400, 550, sprite::kPalette, nullptr);
    VexelScreenMode(&screen, 0);
    SetStyle(Style() | StyleCaption);
    FitClientSize(400, 550, true, true);
    fullScreenFlag = false;
    return false;
}

void TankApp::InitialiseAllData() {
    filesState = FilesState{};   // a new world has no name until it is saved or one is opened
    BuildNewWorld();   // which also begins the population page's history
    AppendMenuSeparator();
    AppendMenuItem(2, "About...");
    // A world named at the start takes the new one's place; one that does
    // not load is said, and the new world stays.
    std::string world;
    world.swap(appState.startWorld);
    if (!world.empty()) OpenWorldAt(world.c_str());
    dataReady = true;
    startupState = Startup::World;
    SetSoundsAside();   // the start-up sequence's music is over
    SoundPlay(sounds::kBackToTank, 0);
}

int RunKelvora(void* module, void* previousInstance, int) {
    // Logout, shut-down and kill end the program through its message loop,
    // which keeps the world without asking anything.
    plat::WatchEndSignals();
    TankInstance app(module, previousInstance);
    // A failed start tells the shell too: the exit code is not 0. The English
    // line keeps each box legible where the desktop has no Japanese font.
    if (!app.initialised) {
        plat::MessageBox("起動に失敗しました。\nStart-up failed.", nullptr, plat::BoxOk, plat::IconError);
        return 1;
    }
    int result = 0;
    {
        TankApp window(-1, 0, nullptr);
        if (!window.Handle()) {
            plat::MessageBox("ウィンドウが開かないよう\nThe window does not seem to open.", nullptr, plat::BoxOk,
                             plat::IconError);
            result = 1;
        } else {
            window.SetRunInBackground(RunInBackgroundSetting());
            const int scale = WindowScaleSetting();
            plat::WindowSetScale(scale ? scale : plat::WindowScaleForDisplay());
            window.SetScreenMode(false);
            window.Show();
            // The device takes a while to open (longer where there is none
            // to find): the window shows first, and the start-up sequence's
            // first sound comes with its first frame all the same.
            window.OpenSound();
            window.StartFrameClock(10, 0, 0);
            result = app.RunMessageLoop();
            // A world that could not be kept is a failure the shell hears of.
            if (!window.KeepWorldAtExit()) result = 1;
            // What --continue opens next time.
            else if (window.worldAtExit == TankApp::WorldKept) RememberLastWorld(filesState.documentName);
        }
    }
    return result;
}
