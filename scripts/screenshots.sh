#!/bin/sh
# Takes the screenshots of docs/screens: the real window under Xvfb during the
# start-up sequence, at start, in the tank editor's three tabs, with its
# boxes and dialogs open, after a minute (with the CPU it used meanwhile) and
# with the population page; and headless frames of the other views.
set -e
cd "$(dirname "$0")/.."
scripts/deps.sh shots
scripts/build.sh build
. tests/e2e/xvfb.inc
start_xvfb
WORK=$(mktemp -d)
trap 'kill $APP 2>/dev/null || true; stop_xvfb; rm -rf "$WORK"' EXIT
# A home of its own: the world it saves as it ends is not the user's.
HOME=$WORK SDL_AUDIODRIVER=dummy build/kelvora &
APP=$!
WIN=$(wait_window "Kelvora Ver. 1.0")
# The start-up sequence at about frames 200, 220 and 310 (the words and the
# grid show for a few frames only: keep the shots that caught them), then
# its last frame, right after the click that cuts it short.
sleep 2
import -window "$WIN" docs/screens/startup-1.png
sleep 0.2
import -window "$WIN" docs/screens/startup-2.png
sleep 0.9
import -window "$WIN" docs/screens/startup-3.png
xdotool mousemove --window "$WIN" 200 200 click 1
import -window "$WIN" docs/screens/startup-4.png
sleep 2
import -window "$WIN" docs/screens/start.png

# The tank editor: its environment tab; stones placed, the one under the
# pointer marked; plants placed and one more carried from its template.
xdotool key e
sleep 0.5
import -window "$WIN" docs/screens/editor-environment.png
click 261 466                               # the stones tab
for drop in "24 424 80 330" "88 424 150 345" "152 456 250 335" "184 488 320 350"; do
    set -- $drop
    click "$1" "$2"
    click "$3" "$4"
done
xdotool mousemove --window "$WIN" 146 338
sleep 0.5
import -window "$WIN" docs/screens/editor-stones.png
click 261 482                               # the plants tab
for drop in "24 423 110 320" "88 455 200 330" "152 487 290 325" "184 423 350 340"; do
    set -- $drop
    click "$1" "$2"
    click "$3" "$4"
done
click 56 423
xdotool mousemove --window "$WIN" 236 293
sleep 0.5
import -window "$WIN" docs/screens/editor-plants.png
xdotool key Delete m
sleep 0.5

# The program's own boxes and dialogs stand over the main window: the
# screen's picture of the window's place shows both.
over_window() {
    box=$(dialog_window)
    sleep 0.3
    eval "$(xdotool getwindowgeometry --shell "$WIN")"
    import -window root -crop "400x550+$X+$Y" +repage "docs/screens/$1.png"
}
click 112 453                               # Clean asks first
over_window dialog-confirm
xdotool key Escape
sleep 0.3
click 261 418                               # renaming the tank: the old name opens selected
xdotool key End
LC_ALL=C.UTF-8 xdotool type --delay 30 "_Küste"
over_window dialog-rename
xdotool key Escape
sleep 0.3
xdotool key F1
over_window dialog-about
xdotool key Return
sleep 0.3

# A new mix being composed, after the ten of a new world.
xdotool key f
xdotool key --delay 80 Right Right Right Right Right Right Right Right Right
click 216 421
for plus in "149 31" "149 31" "149 43" "299 55" "299 55" "299 55" "149 79"; do click $plus; done
import -window "$WIN" docs/screens/food-composer.png
xdotool key m
sleep 0.3
START=$(awk '{print $14 + $15}' /proc/$APP/stat)
sleep 60
END=$(awk '{print $14 + $15}' /proc/$APP/stat)
import -window "$WIN" docs/screens/after-a-minute.png
xdotool key g
sleep 0.5
import -window "$WIN" docs/screens/population-page.png
echo "CPU over 60 s of wall time: $(( (END - START) * 100 / $(getconf CLK_TCK) / 60 ))% of one core"
kill -TERM $APP
wait $APP || true
build/kelvora_snapshot docs/screens/fed.png 300 60 400 0 5
build/kelvora_snapshot docs/screens/grown-and-fed.png 300 40 300 3 5 240
build/kelvora_snapshot docs/screens/food-list.png 300 60 400 0 5 0 3
build/kelvora_snapshot docs/screens/creature-list.png 300 60 400 0 5 0 1
build/kelvora_snapshot docs/screens/creature-page.png 300 60 400 0 5 0 2
build/kelvora_snapshot docs/screens/profile-page.png 300 60 400 0 5 0 6
for f in docs/screens/*.png; do convert "$f" "$f"; done
