#!/bin/sh
# The pointer the program draws follows the pointer when it jumps (a warp, as
# tablets, remote desktops and `xdotool mousemove` make), so a click acts where
# the pointer is.
set -u
PROGRAM=$1
. "$(dirname "$0")/xvfb.inc"
work_folder
start_xvfb
start_world "$PROGRAM"

# white_at X Y: how many white pixels of the drawn pointer (an arrow, white
# inside a black edge) lie in the box where its tip is at (X, Y). The water
# around has none. A click acts 4 right of and 7 below the position the
# desktop reports, and the arrow's tip is drawn there.
white_at() {
    other=$(compare -metric AE -fuzz 3% "$WORK/shown.png[20x26+$(($1 - 2))+$(($2 - 2))]" \
        -size 20x26 xc:white null: 2>&1)
    echo $((20 * 26 - other))
}
# The system pointer starts at the middle of the screen; the places below are
# open water, away from it and from the texts.
for place in "60 140" "330 220" "120 250"; do
    set -- $place
    xdotool mousemove --window "$WIN" "$1" "$2" || fail "xdotool cannot move the pointer"
    sleep 0.3
    import -window "$WIN" "$WORK/shown.png" || fail "no screenshot"
    white=$(white_at $(($1 + 4)) $(($2 + 7)))
    [ "$white" -ge 30 ] || fail "no drawn pointer at ($1, $2) after the pointer jumped there ($white white pixels)"
done
set -- 60 140
white=$(white_at $(($1 + 4)) $(($2 + 7)))
[ "$white" -lt 10 ] || fail "the drawn pointer stayed at ($1, $2) after the pointer left ($white white pixels)"
echo "pointer test passed"
