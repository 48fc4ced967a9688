/*
 * Counts calls of FaultPoint and, at the one step ArmFault chose, raises SIGKILL or fails with the
 * armed errno; arming restarts the count, so steps are numbered from there.
 */
#include "platform/fault_point.h"

#include <cerrno>
#include <csignal>

namespace plat {
namespace {
int armedStep = 0;
int stepsTaken = 0;
Fault armedFault = Fault::Fail;
int armedError = 0;
}  // namespace

void ArmFault(int step, Fault fault, int error) {
    armedStep = step;
    armedFault = fault;
    armedError = error;
    stepsTaken = 0;
}

int FaultStepsTaken() { return stepsTaken; }

bool FaultPoint() {
    ++stepsTaken;
    if (armedStep == 0 || stepsTaken != armedStep) return false;
    if (armedFault == Fault::Kill) std::raise(SIGKILL);
    errno = armedError;
    return true;
}
}  // namespace plat
