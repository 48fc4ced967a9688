// Polled game input: one call merges a joystick with a keyboard map into
// direction and button bits and the stick's deflection.
#pragma once
#include <cstdint>

enum {
    JoyUp = 0x1, JoyDown = 0x2, JoyLeft = 0x4, JoyRight = 0x8,
    JoyButton1 = 0x10,          // buttons 1 to 10 are bits 4 to 13
    JoyEscape = 0x8000,
};
enum { InputUserCount = 8, InputKeyMapLength = 42, JoystickCount = 8, JoyRetryMs = 3000 };

struct KeyBinding {
    uint32_t bits;   // 0 ends the map
    int key;         // virtual-key code
};

struct InputUser {
    uint16_t joystick;     // 1-based, 0 = none
    uint32_t retryTime;    // no polling before this time; 0 = poll
    KeyBinding keyMap[InputKeyMapLength];
};

// Per axis X, Y, Z, R, from the device's reported range.
struct JoyCalibration {
    int32_t centre[4];
    uint32_t half[4];
};

struct JoyState {
    int32_t bits;
    int32_t dx, dy, dz, dr;
    int32_t rangeX, rangeY, rangeZ, rangeR;
};

// The polling's state: the devices found, their calibration and the users'
// key maps. A test starts it afresh with joyTables = JoyTables{}.
struct JoyTables {
    int deviceCount = -1;        // -1 until the first read looks
    bool extendedCall = false;   // the read that also reports R
    JoyCalibration calibration[JoystickCount] = {};
    InputUser users[InputUserCount];
    JoyTables();
};
extern JoyTables joyTables;

int JoyRead(int user, JoyState* out);
void JoyUnload();
