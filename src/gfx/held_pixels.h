// The back buffer's pixels for a view that writes them itself. The memory
// back-ends keep them in place; the full-screen one hands them out only while
// the buffer is locked (its pixels are null between locks), so a view holds
// them for as long as it reads or writes. Locks nest: drawing through the
// library while they are held is fine.
#pragma once
#include <cstddef>
#include <cstdint>

#include "gfx/gfx_state.h"
#include "gfx/vexel.h"

class HeldPixels {
public:
    explicit HeldPixels(VEXEL* v) : v_(v), held_(v && ScreenLock(v)) {}
    ~HeldPixels() {
        if (held_) ScreenUnlock(v_);
    }
    HeldPixels(const HeldPixels&) = delete;
    HeldPixels& operator=(const HeldPixels&) = delete;

    // False when the back-end has no pixels to give: nothing may be written.
    explicit operator bool() const { return held_ && v_->pixels; }
    uint8_t* Row(int y) const { return v_->pixels + v_->row0Offset + (std::ptrdiff_t)y * v_->rowStep; }

private:
    VEXEL* v_;
    bool held_;
};
