// The application object: it owns the message loop, which runs the registered
// idle tasks in turn whenever no message is waiting.
#pragma once
#include <cstdint>

class SimpleWindow;

typedef void (*IdleCallback)(void* argument);
struct IdleTask {
    IdleCallback callback;
    void* argument;
};

class SimpleApp {
public:
    static constexpr int kMaxIdleTasks = 8;

    SimpleApp(void* module, void* previousInstance);
    virtual void OnMainWindowDestroyed();   // slot 0
    virtual ~SimpleApp();

    bool AddIdleTask(IdleCallback callback, void* argument);
    bool RemoveIdleTask(IdleCallback callback, void* argument);
    int RunMessageLoop();
    // A modal dialog from the program's templates, over the main window; the
    // about box ends with 1 on OK. -1 when there is no such template.
    int ShowDialog(const char* templateName, SimpleWindow* owner);

    void* Module() const { return module; }
    SimpleWindow* MainWindow() const { return mainWindow; }
    void SetMainWindow(SimpleWindow* w) { mainWindow = w; }
    int IdleTaskCount() const { return idleTaskCount; }
    int NextIdleTask() const { return nextIdleTask; }

    int nextIdleTask = 0;
    int idleTaskCount = 0;
    IdleTask idleTasks[kMaxIdleTasks] = {};
    void* module = nullptr;
    void* previousInstance = nullptr;
    int exitCode = 0;
    void* acceleratorTable = nullptr;   // none in this program
    int initialised = 0;
    SimpleWindow* mainWindow = nullptr;
};
