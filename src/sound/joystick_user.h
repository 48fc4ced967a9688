// A counted user of the joystick library: the last one to go unloads it.
#pragma once

class JoystickUser {
public:
    explicit JoystickUser(int user);
    ~JoystickUser();
    int User() const { return user; }

    static int Count();

private:
    int user;
};
