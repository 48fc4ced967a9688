#!/bin/sh
# The window enlarged. A first start on a display of 192 dpi draws it at 2x:
# 800 x 1100, each picture pixel a square of four window pixels, and the same
# panel as the 1x picture; a click acts on the control under it, and a box
# comes enlarged too, its buttons answering where they are drawn. Z steps to
# 3x, which this display has no room for, so back to 1x, and remembers it. A
# kept 3x that does not fit opens at 2x; the desktop's Xft.dpi wins over the
# screen's size.
set -u
PROGRAM=$1
. "$(dirname "$0")/xvfb.inc"
work_folder
unset XDG_CONFIG_HOME
start_xvfb 24 1280x1200 192

geometry() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "${WIDTH}x$HEIGHT"
}
# size_becomes SIZE: the main window is SIZE within five seconds.
size_becomes() {
    for _ in $(seq 100); do
        [ "$(geometry "$WIN")" = "$1" ] && return 0
        sleep 0.05
    done
    fail "the window is $(geometry "$WIN"), not $1"
}
# clean_box: BOX is the box that C opens, BOX_SIZE its size.
clean_box() {
    xdotool windowfocus --sync "$WIN" || fail "the main window did not take the focus"
    xdotool key c
    BOX=$(dialog_window) || fail "C opened no box"
    BOX_SIZE=$(geometry "$BOX")
}
SWITCH=64x16+64+418   # the View Info switch

WINDOW_SCALE=2
start_world "$PROGRAM"   # its panel, sampled down, is the 1x picture's
size_becomes 800x1100
shot on
click 111 426            # View Info: OFF
shot off
changed on off "$SWITCH" || fail "a click on the switch at 2x did not flip it"
click 81 426             # and ON again
shot on-again
changed on on-again "$SWITCH" && fail "the switch did not come back on"
clean_box
twice=$BOX_SIZE
click_button "$BOX" cancel
gone "$BOX" || fail "a click on Cancel at 2x did not close the box"

xdotool windowfocus --sync "$WIN" && xdotool key z
size_becomes 400x550
WINDOW_SCALE=1
SETTINGS=$APP_HOME/.config/kelvora/settings
for _ in $(seq 100); do
    grep -qx "window_scale=1" "$SETTINGS" 2>/dev/null && break
    sleep 0.1
done
grep -qx "window_scale=1" "$SETTINGS" || fail "the scale taken was not kept: $(cat "$SETTINGS" 2>&1)"
shot one
panel_shown "$WORK/one.png" || fail "the panel at 1x is not the program's"
stop_program

APP_SETTINGS="window_scale=3"
start_main_window "$PROGRAM"
size_becomes 800x1100
stop_program
unset APP_SETTINGS

xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	96" || fail "no resources set"
start_world "$PROGRAM"   # its panel at 1x
size_becomes 400x550
clean_box
[ "$twice" = "$((${BOX_SIZE%x*} * 2))x$((${BOX_SIZE#*x} * 2))" ] || fail "the box is $twice at 2x and $BOX_SIZE at 1x"
echo "window scale test passed"
