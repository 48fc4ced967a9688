#include "app/simple_app.h"

#include <cstdio>

#include "app/app_state.h"
#include "app/dialog_templates.h"
#include "app/simple_window.h"
#include "platform/version.h"
#include "platform/platform.h"

SimpleApp::SimpleApp(void* module_, void* previous) : module(module_), previousInstance(previous) {
    appState.theApp = this;
    appState.theModule = module_;
}

SimpleApp::~SimpleApp() {
    if (appState.theApp == this) appState.theApp = nullptr;
}

void SimpleApp::OnMainWindowDestroyed() { plat::PostQuit(0); }

bool SimpleApp::AddIdleTask(IdleCallback callback, void* argument) {
    if (idleTaskCount >= kMaxIdleTasks) return false;
    idleTasks[idleTaskCount++] = {callback, argument};
    return true;
}

bool SimpleApp::RemoveIdleTask(IdleCallback callback, void* argument) {
    for (int i = 0; i < idleTaskCount; ++i) {
        if (idleTasks[i].callback != callback || idleTasks[i].argument != argument) continue;
        for (int j = i + 1; j < idleTaskCount; ++j) idleTasks[j - 1] = idleTasks[j];
        --idleTaskCount;
        // Inside a task's own callback the loop still adds one afterwards, so
        // the index may go to -1 here; the loop starts over from 0 then.
        if (nextIdleTask >= i) --nextIdleTask;
        return true;
    }
    return false;
}

int SimpleApp::RunMessageLoop() {
    for (;;) {
        plat::Message m;
        if (plat::PeekMessage(&m)) {
            if (m.code == plat::MsgQuit) {
                exitCode = (int)(intptr_t)m.wParam;
                return exitCode;
            }
            // A posted deactivation reaches the main window before it is dispatched.
            if (m.code == plat::MsgActivateApp && m.wParam == 0 && mainWindow) mainWindow->OnActivateApp(0);
            WindowProc(m);
            continue;
        }
        if (idleTaskCount > 0) {
            if (nextIdleTask >= idleTaskCount || nextIdleTask < 0) nextIdleTask = 0;
            IdleTask task = idleTasks[nextIdleTask];
            task.callback(task.argument);
            ++nextIdleTask;
            continue;
        }
        plat::WaitMessage();
    }
}

int SimpleApp::ShowDialog(const char* templateName, SimpleWindow*) {
    // The desktop puts every dialog over the main window, so the owner adds
    // nothing here.
    const DialogTemplate* t = FindDialogTemplate(templateName);
    if (!t) return -1;
    char text[1024];
    std::snprintf(text, sizeof text, "%s\n\n%s", kProgramTitle, t->text);
    plat::AboutDialog(t->caption, text);
    return 1;
}
