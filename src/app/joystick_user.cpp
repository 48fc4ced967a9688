/*
 * A static count of live objects decides when JoyUnload runs: at zero.
 */
#include "app/joystick_user.h"

int JoystickUser::users = 0;

JoystickUser::JoystickUser(int user_) : user(user_) { ++users; }

JoystickUser::~JoystickUser() {
    if (--users == 0) JoyUnload();
}

int JoystickUser::Count() { return users; }
