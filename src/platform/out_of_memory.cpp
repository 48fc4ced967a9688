#include "platform/out_of_memory.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

namespace {
// An exception no one catches reaches here before the stack is unwound, so
// the destructors that save the world at exit do not run.
[[noreturn]] void OnTerminate() {
    try {
        if (std::exception_ptr e = std::current_exception()) std::rethrow_exception(e);
    } catch (const std::bad_alloc&) {
        std::fputs("kelvora: not enough memory; the world was left as it was last saved\n", stderr);
        _exit(1);
    } catch (...) {
    }
    std::abort();
}
}  // namespace

void ExitWhenMemoryRunsOut() { std::set_terminate(OnTerminate); }
