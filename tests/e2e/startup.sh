#!/bin/sh
# The real window plays the start-up sequence: its pictures change from one
# moment to the next over the first seconds and the panel is not shown yet;
# a click cuts it short, and the tank view with its panel follows within a
# fraction of a second.
set -u
PROGRAM=$1
. "$(dirname "$0")/xvfb.inc"
work_folder

start_xvfb
start_main_window "$PROGRAM"
sleep 0.5
shot a
sleep 0.6
shot b
sleep 0.6
shot c
for pair in "a b" "b c"; do
    set -- $pair
    differ=$(compare -metric AE "$WORK/$1.png" "$WORK/$2.png" null: 2>&1)
    [ "$differ" -gt 5000 ] || fail "the start-up sequence stood still between shots $1 and $2 ($differ pixels differ)"
done
for s in a b c; do
    panel_shown "$WORK/$s.png" && fail "the panel was shown during the start-up sequence (shot $s)"
done
kill -0 "$APP" 2>/dev/null || fail "the program ended during the start-up sequence"

# Less than two seconds in: the sequence still has three to play.
xdotool mousemove --window "$WIN" 200 200 click 1
shown=""
for step in 1 2 3 4 5 6 7 8; do
    sleep 0.1
    shot after
    panel_shown "$WORK/after.png" && { shown=$step; break; }
done
[ -n "$shown" ] || fail "no panel 0.8 s after the click that cut the start-up sequence short"
echo "the panel came $((shown * 100)) ms or less after the click"
echo "start-up test passed"
