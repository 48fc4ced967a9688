#!/bin/sh
# The real program opens its 400 x 550 window with the right title and its
# icon on displays of 16 and 24 bits a pixel, shows there the picture the headless backend
# draws, and a request to quit ends it with exit code 0.
set -u
PROGRAM=$1
. "$(dirname "$0")/xvfb.inc"
work_folder

for depth in 16 24; do
    start_xvfb "$depth"
    # The panel's controls look the same from the first frame on, whatever
    # the world: the headless frame gives what the window must show there.
    EXPECTED=$(panel_picture)
    for part in $PANEL_PARTS; do
        spread=$(identify -format "%[fx:standard_deviation]" "$EXPECTED[$part]")
        awk "BEGIN { exit !($spread > 0.02) }" || fail "the headless panel at $part is flat ($spread): nothing to compare"
    done
    echo "depth $depth"
    start_world "$PROGRAM"
    GEOMETRY=$(xdotool getwindowgeometry "$WIN")
    echo "$GEOMETRY" | grep -q "Geometry: 400x550" || fail "depth $depth: window is not 400x550: $GEOMETRY"
    # The icon task bars show: the embedded one, handed to the desktop.
    ICON=$(xprop -id "$WIN" _NET_WM_ICON | head -1)
    echo "$ICON" | grep -q "Icon (64 x 64)" || fail "depth $depth: the window carries no 64 x 64 icon: $ICON"
    kill -0 "$APP" 2>/dev/null || fail "depth $depth: the program ended by itself"
    import -window "$WIN" "$WORK/shown-$depth.png" || fail "depth $depth: no screenshot"
    for part in $PANEL_PARTS; do
        # A 16-bit display keeps 5 or 6 bits of each channel: a few percent of difference.
        differ=$(compare -metric AE -fuzz 5% "$WORK/shown-$depth.png[$part]" "$EXPECTED[$part]" null: 2>&1)
        [ "$differ" = "0" ] || fail "depth $depth: $differ pixels of the panel at $part differ from the headless frame"
    done
    # SDL turns a termination request into a quit event: the window closes normally.
    kill -TERM "$APP"
    wait_exit 10 || fail "depth $depth: the program did not end on SIGTERM"
    [ "$EXIT_CODE" -eq 0 ] || fail "depth $depth: exit code $EXIT_CODE"
    stop_program
    stop_xvfb
done
echo "window test passed"
