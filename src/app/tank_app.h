// The main window of the aquarium: it owns the back buffer and the world, and
// every frame plays the start-up sequence or runs the current view.
#pragma once
#include "app/frame_window.h"
#include "app/joystick_user.h"
#include "app/simple_app.h"
#include "gfx/vexel.h"

class TankApp : public FrameWindow {
public:
    TankApp(int x, int y, SimpleWindow* parent);
    ~TankApp() override;

    void OnPaint(DeviceContext dc) override;
    void OnCursorChanged() override;
    void OnRunStateChanged(int oldState) override;
    int OnFrame(DeviceContext dc, unsigned behind) override;
    // The user's commands: the controls of the current view, the keys, the
    // system menu's about box.
    void OnLButtonDown(int x, int y) override;
    void OnKeyDown(int key, intptr_t) override;
    int OnCommand(uintptr_t command) override;
    int OnClose() override;

    bool SetScreenMode(bool fullScreen);
    // Opens the sound device and loads the program's sounds.
    void OpenSound();
    void InitialiseAllData();
    void RunView(DeviceContext dc);
    // Keeps the world once the window has closed, unless the user declined or
    // it was saved at the close already; false when it could not be saved.
    bool KeepWorldAtExit();

    JoystickUser joystickUser{0};
    // The start-up sequence plays until the world is built; a click or key
    // during it sets dataReady, which cuts it short.
    enum class Startup { Intro, World };
    Startup startupState = Startup::Intro;
    int pausePicture = -1;
    int arrowTipScale = -1;      // the buffer scale the system arrow was last made for
    bool fullScreenFlag = false;
    VEXEL screen{};   // the back buffer every view draws into
    bool dataReady = false;
    enum WorldAtExit { WorldToSave, WorldKept, WorldDiscarded };
    WorldAtExit worldAtExit = WorldToSave;

private:
    // Save in the close box: asks for a name and saves under it; false when
    // the program goes on (the chooser was left, or the save failed).
    bool SaveBeforeClosing();
};

// The application object of the program.
class TankInstance : public SimpleApp {
public:
    TankInstance(void* module, void* previousInstance);
};

// The whole start-up and shut-down; returns the exit code.
int RunKelvora(void* module, void* previousInstance, int showCommand);
