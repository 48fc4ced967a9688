#include "sound/joystick_user.h"

namespace {
int joystickUsers = 0;
}

JoystickUser::JoystickUser(int user_) : user(user_) { ++joystickUsers; }

JoystickUser::~JoystickUser() {
    if (--joystickUsers == 0) JoyUnload();
}

int JoystickUser::Count() { return joystickUsers; }
