/*
 * Counts the living JoystickUser objects in sound.joystickUsers; destroying the last calls
 * JoyUnload.
 */
#include "sound/joystick_user.h"

#include "sound/sound_state.h"

JoystickUser::JoystickUser(int user_) : user(user_) { ++sound.joystickUsers; }

JoystickUser::~JoystickUser() {
    if (--sound.joystickUsers == 0) JoyUnload();
}

int JoystickUser::Count() { return sound.joystickUsers; }
