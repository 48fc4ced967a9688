// Records what a view draws, pattern by pattern and label by label, through
// the draw watcher of the panel widgets, for as long as the recorder lives.
#pragma once
#include <string>
#include <vector>

#include "views/layout.h"
#include "views/panel_widgets.h"
#include "views/view_state.h"

struct Drawn {
    int pattern;   // -1 for a label
    unsigned flags;
    int x, y, xScale, yScale;
    std::string text;
    int height, colour;
};

class DrawRecorder {
public:
    DrawRecorder() {
        current = this;
        WatchViewDraws(&Record);
    }
    ~DrawRecorder() {
        WatchViewDraws(nullptr);
        current = nullptr;
    }
    DrawRecorder(const DrawRecorder&) = delete;
    DrawRecorder& operator=(const DrawRecorder&) = delete;

    const std::vector<Drawn>& All() const { return draws; }
    void Clear() { draws.clear(); }
    // The draws of one pattern, in order.
    std::vector<Drawn> Of(int pattern) const {
        std::vector<Drawn> out;
        for (const Drawn& d : draws)
            if (d.pattern == pattern) out.push_back(d);
        return out;
    }
    std::vector<Drawn> Labels() const { return Of(-1); }
    // Whether a scaled draw of `pattern` at (x, y) with both scales `scale` happened.
    bool Has(int pattern, int x, int y, int scale) const {
        for (const Drawn& d : draws)
            if (d.pattern == pattern && d.x == x && d.y == y && d.xScale == scale && d.yScale == scale) return true;
        return false;
    }
    // Whether the control was drawn.
    bool HasRecord(Control c) const {
        const PlacedSprite& s = viewState.layout[c];
        for (const Drawn& d : draws)
            if (d.pattern == s.pattern && d.x == s.x && d.y == s.y && d.xScale == s.ScaleX() && d.flags == 0x102)
                return true;
        return false;
    }
    bool HasLabel(const std::string& text) const {
        for (const Drawn& d : draws)
            if (d.pattern == -1 && d.text == text) return true;
        return false;
    }

private:
    static void Record(const ViewDraw& d) {
        current->draws.push_back(Drawn{d.pattern, d.flags, d.x, d.y, d.xScale, d.yScale, d.text ? d.text : "",
                                       d.height, d.colour});
    }
    static inline DrawRecorder* current = nullptr;
    std::vector<Drawn> draws;
};
