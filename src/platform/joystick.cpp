/*
 * Merges held keys and a joystick's position into one set of direction and button bits per user.
 * All state sits in joyTables, whose constructor fills in key maps. The first JoyRead for a valid
 * user counts the devices and calibrates them. Each call walks the user's key map, then lets
 * ReadStick add the stick's bits unless a recent failure still holds it off. When no stick
 * answers, the deflection is made up from the direction bits.
 */
#include "platform/joystick.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "platform/platform.h"

JoyTables joyTables;

namespace {
using namespace plat;

// Clearing the whole user first leaves zero bits after the copied map, which is what ends
// JoyRead's walk. The copy checks no bound, so a map may hold at most InputKeyMapLength bindings.
void SetUser(InputUser& u, uint16_t joystick, std::initializer_list<KeyBinding> map) {
    u = InputUser{};
    u.joystick = joystick;
    std::copy(map.begin(), map.end(), u.keyMap);
}

constexpr std::initializer_list<KeyBinding> kDirectionKeys = {
    {JoyUp, 'K'},    {JoyUp, KeyUp},       {JoyUp, KeyNumpad0 + 8},
    {JoyDown, 'J'},  {JoyDown, KeyDown},   {JoyDown, KeyNumpad0 + 2},
    {JoyLeft, 'H'},  {JoyLeft, KeyLeft},   {JoyLeft, KeyNumpad0 + 4},
    {JoyRight, 'L'}, {JoyRight, KeyRight}, {JoyRight, KeyNumpad0 + 6},
};

// A device whose caps cannot be read keeps an all-zero calibration. A range of 0 to 65535 gives
// half 32767 and centre 32767.
void Calibrate(int joystick) {
    JoyCalibration& c = joyTables.calibration[joystick];
    c = JoyCalibration{};
    JoyCaps caps;
    if (!JoyGetCaps(joystick, &caps)) return;
    const int mins[4] = {caps.xMin, caps.yMin, caps.zMin, caps.rMin};
    const int maxs[4] = {caps.xMax, caps.yMax, caps.zMax, caps.rMax};
    for (int a = 0; a < 4; ++a) {
        c.half[a] = (uint32_t)(maxs[a] - mins[a]) / 2;
        c.centre[a] = (int32_t)(mins[a] + (int64_t)c.half[a]);
    }
}

// Returns false before touching *bits or *out, so the keys' result stands when the stick cannot be
// read. The low ten button bits move up by four, which puts the first on JoyButton1.
bool ReadStick(const InputUser& u, uint32_t* bits, JoyState* out) {
    if (u.joystick == 0 || u.joystick > joyTables.deviceCount) return false;
    int index = u.joystick - 1;
    JoyPos pos;
    if (!JoyGetPos(index, &pos)) return false;
    if (!joyTables.extendedCall) pos.r = 0;  // the basic read has no R axis
    const JoyCalibration& c = joyTables.calibration[index];
    // Dead zone: a quarter of the half range either side of the centre.
    int64_t zoneX = c.half[0] / 4, zoneY = c.half[1] / 4;
    // With half and centre both 32767 the zone is 8191: left is below 24576, right above 40958.
    if (pos.x < c.centre[0] - zoneX) *bits |= JoyLeft;
    if (pos.x > c.centre[0] + zoneX) *bits |= JoyRight;
    if (pos.y < c.centre[1] - zoneY) *bits |= JoyUp;
    if (pos.y > c.centre[1] + zoneY) *bits |= JoyDown;
    *bits |= (pos.buttons & 0x3FF) << 4;
    if (out) {
        out->dx = pos.x - c.centre[0];
        out->dy = pos.y - c.centre[1];
        out->dz = pos.z - c.centre[2];
        out->dr = pos.r - c.centre[3];
        out->rangeX = (int32_t)c.half[0];
        out->rangeY = (int32_t)c.half[1];
        out->rangeZ = (int32_t)c.half[2];
        out->rangeR = (int32_t)c.half[3];
    }
    return true;
}
}  // namespace

// Users 0 and 1 share joystick 1 and the 12 direction bindings. Their own buttons follow directly,
// since a gap of zero bits would end the walk early.
JoyTables::JoyTables() {
    std::initializer_list<KeyBinding> user0 = {{JoyButton1, 'Z'}, {JoyButton1, KeySpace}, {0x20, 'X'},
                                               {0x20, KeyReturn}, {0x40, KeyShift},       {0x80, 'Q'},
                                               {0x1000, KeyF1 + 1}};
    std::initializer_list<KeyBinding> user1 = {{JoyButton1, KeyNumpad0}, {JoyButton1, KeySpace},
                                               {0x20, KeyNumpad0 + 5},   {0x20, KeyReturn},
                                               {0x40, KeyShift},         {0x80, 'Q'}};
    for (int u = 0; u < 2; ++u) {
        InputUser& user = users[u];
        SetUser(user, 1, kDirectionKeys);
        const auto& buttons = u == 0 ? user0 : user1;
        std::copy(buttons.begin(), buttons.end(), user.keyMap + kDirectionKeys.size());
    }
    SetUser(users[2], 2, {{JoyUp, 'E'}, {JoyDown, 'C'}, {JoyLeft, 'S'}, {JoyRight, 'F'}, {JoyButton1, 'Z'},
                          {0x20, 'X'}, {0x20, 'D'}, {0x40, KeyShift}, {0x80, 'Q'}});
}

int JoyRead(int user, JoyState* out) {
    if (out) *out = JoyState{};
    if (user < 0 || user >= InputUserCount) return 0;
    JoyTables& t = joyTables;
    if (t.deviceCount < 0) {
        t.extendedCall = true;
        // The cap keeps each index inside the calibration array. The count is taken once, so a
        // larger number of devices is noticed only after joyTables is started afresh.
        t.deviceCount = std::min(JoyCount(), (int)JoystickCount);
        for (int j = 0; j < t.deviceCount; ++j) Calibrate(j);
    }
    InputUser& u = t.users[user];
    uint32_t bits = 0;
    for (const KeyBinding& k : u.keyMap) {
        if (k.bits == 0) break;
        if (KeyHeld(k.key)) bits |= k.bits;
    }
    if (KeyHeld(KeyEscape)) bits |= JoyEscape;

    uint32_t now = Milliseconds();
    // The signed difference holds across the clock's wrap: at 0xFFFFFF00 a retry time of 2744 is
    // still 3000 ms ahead.
    bool skip = u.retryTime != 0 && (int32_t)(now - u.retryTime) < 0;
    // Clearing it lets a failure below start a new wait, while a skipped call leaves the running
    // wait's end alone.
    if (!skip) u.retryTime = 0;
    bool stick = !skip && ReadStick(u, &bits, out);
    if (!stick) {
        if (out) {
            out->rangeX = out->rangeY = 1;
            // Opposite keys held together give 0 here, though both their bits stay set.
            out->dx = ((bits & JoyRight) ? 1 : 0) - ((bits & JoyLeft) ? 1 : 0);
            out->dy = ((bits & JoyDown) ? 1 : 0) - ((bits & JoyUp) ? 1 : 0);
        }
        // A missing or unplugged stick is asked again only every few seconds,
        // since a failing read can be slow.
        if (u.retryTime == 0) u.retryTime = now + JoyRetryMs;
    }
    if (out) out->bits = (int32_t)bits;
    return (int)bits;
}

void JoyUnload() { joyTables.extendedCall = false; }
