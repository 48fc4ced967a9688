// Logout, shut-down, `kill` and Ctrl+C reach the program as signals. The
// handler may do next to nothing safely, so it only notes the request; the
// message loop and every wait of the backends look at the note.
#include <signal.h>

#include <initializer_list>

#include "platform/end_signals.h"
#include "platform/platform.h"

namespace plat {
namespace {
volatile sig_atomic_t endRequested = 0;
bool endDelivered = false;

void NoteEnd(int) { endRequested = 1; }
}  // namespace

void WatchEndSignals() {
    struct sigaction action {};
    action.sa_handler = NoteEnd;
    sigemptyset(&action.sa_mask);
    // Not restarted: a blocking call returns, and its caller looks at the note.
    action.sa_flags = 0;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool EndRequested() { return endRequested != 0; }
void ForgetEndRequest() {
    endRequested = 0;
    endDelivered = false;
}

bool TakeEndRequest() {
    if (!endRequested || endDelivered) return false;
    endDelivered = true;
    return true;
}
}  // namespace plat
