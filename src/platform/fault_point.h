// A place where a test can make the program fail or die in the middle of
// writing its files, to prove that no such ending loses a world. Each call
// of FaultPoint is one step; nothing is armed in a normal run, and then a
// step costs one comparison.
#pragma once

namespace plat {
enum class Fault { Kill, Fail };
// From now on, the step-th call of FaultPoint (1 for the next) kills the
// process (SIGKILL, as a user or the system would) or fails that step with
// the error `error` (an errno value, in errno). 0 disarms.
void ArmFault(int step, Fault fault, int error = 0);
// The number of steps taken since the last ArmFault.
int FaultStepsTaken();
// True when this step is to fail (errno set); does not return when it is to
// die.
bool FaultPoint();
}  // namespace plat
