#!/bin/sh
# The about box (F1, the system menu's first item) opens as a window of its
# own centred over the main window, with its text and button drawn; while it
# is open the main window shows no new frame; Enter, and a click on OK, close
# it and the main window runs again. Closing the main window while the box is
# open ends the program as any close does.
set -u
PROGRAM=$1
. "$(dirname "$0")/xvfb.inc"
work_folder
start_xvfb
start_world "$PROGRAM"

geometry() {   # geometry ID: sets X Y W H
    eval "$(xdotool getwindowgeometry --shell "$1")"
    X=$X Y=$Y W=$WIDTH H=$HEIGHT
}
# The tank's water, above the floor, where the creatures swim: it changes
# from frame to frame while the world runs.
same_tank() {   # same_tank A B: the two screenshots' tank areas are equal
    differ=$(compare -metric AE "$1[400x150+0+60]" "$2[400x150+0+60]" null: 2>&1)
    [ "$differ" = "0" ]
}

open_about() {
    xdotool mousemove --window "$WIN" 200 100 key F1
    BOX=$(dialog_window) || fail "F1 opened no window"
}

open_about
geometry "$WIN"; MX=$X MY=$Y MW=$W MH=$H
geometry "$BOX"; BX=$X BY=$Y BW=$W BH=$H
DX=$((2 * BX + BW - 2 * MX - MW)); DY=$((2 * BY + BH - 2 * MY - MH))
[ "${DX#-}" -le 2 ] && [ "${DY#-}" -le 2 ] ||
    fail "the about box ${BW}x$BH+$BX+$BY is not centred over the main window ${MW}x$MH+$MX+$MY"
[ "$BW" -lt "$MW" ] && [ "$BH" -lt "$MH" ] || fail "the about box (${BW}x$BH) is not smaller than the main window"
import -window "$BOX" "$WORK/about.png" || fail "no screenshot of the about box"
# Its lines are drawn in the panel's light ink (226, 234, 242): many lines, many pixels.
inked=$(convert "$WORK/about.png" -fill black +opaque "rgb(226,234,242)" -fill white -opaque "rgb(226,234,242)" \
    -format "%[fx:round(mean*w*h)]" info:)
[ "$inked" -ge 1500 ] || fail "the about box shows hardly any text ($inked pixels of ink)"

# The main window stands still under the box; the box there keeps the tank
# area free (it sits in the middle), so compare above it.
import -window root -crop "400x150+$MX+$((MY + 10))" +repage "$WORK/held1.png"
sleep 0.6
import -window root -crop "400x150+$MX+$((MY + 10))" +repage "$WORK/held2.png"
differ=$(compare -metric AE "$WORK/held1.png" "$WORK/held2.png" null: 2>&1)
[ "$differ" = "0" ] || fail "the main window drew new frames while the about box was open ($differ pixels changed)"

xdotool key Return
gone "$BOX" || fail "Enter did not close the about box"
sleep 0.3
import -window "$WIN" "$WORK/run1.png"
sleep 0.6
import -window "$WIN" "$WORK/run2.png"
same_tank "$WORK/run1.png" "$WORK/run2.png" && fail "the main window does not run again after the about box closed"

# The mouse: the OK button sits at the middle of the box's bottom.
open_about
geometry "$BOX"
xdotool mousemove --window "$BOX" $((W / 2)) $((H - 26)) click 1
gone "$BOX" || fail "a click on OK did not close the about box"
kill -0 "$APP" 2>/dev/null || fail "the program ended after the about box"

# Escape closes it too; and the main window closed under it ends the program.
open_about
xdotool key Escape
gone "$BOX" || fail "Escape did not close the about box"
open_about
xdotool windowclose "$WIN" || fail "xdotool could not destroy the main window"
wait_exit 20 || fail "the program still runs after its window was closed under the about box"
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE after the window was closed under the about box"
echo "dialogs test passed"
