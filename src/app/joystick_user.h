// A counted user of the joystick input: the last one to go unloads it.
#pragma once
#include "platform/joystick.h"

class JoystickUser {
public:
    explicit JoystickUser(int user);
    ~JoystickUser();
    JoystickUser(const JoystickUser&) = delete;
    JoystickUser& operator=(const JoystickUser&) = delete;

    int User() const { return user; }
    int Read(JoyState* out) const { return JoyRead(user, out); }

    static int Count();

private:
    int user;
    static int users;   // objects alive
};
