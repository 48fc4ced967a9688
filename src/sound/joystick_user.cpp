#include "sound/joystick_user.h"

namespace {
int joystickUsers = 0;
}

JoystickUser::JoystickUser(int user_) : user(user_) { ++joystickUsers; }

// Polling arrives with the input layer; until then there is nothing to unload.
JoystickUser::~JoystickUser() { --joystickUsers; }

int JoystickUser::Count() { return joystickUsers; }
