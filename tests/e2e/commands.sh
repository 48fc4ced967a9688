#!/bin/sh
# The user's commands in the real window: clicks on the panel's controls and
# keys change the view; renaming types into the rename dialogs; feeding and
# saving are confirmed in their boxes; the files written hold what was done;
# Escape pauses and runs the program again.
set -u
PROGRAM=$1
. "$(dirname "$0")/xvfb.inc"
work_folder
mkdir "$WORK/bin"   # an empty PATH for the program: no desktop file chooser, the typed one
start_xvfb
APP_PATH=$WORK/bin start_world "$PROGRAM"
DATA=$APP_HOME/.local/share/kelvora

TANK=400x360+0+0   # the tank area above the blinking new-tank message

shot tank
click 294 517                      # the creature-list control
shot list1
sleep 0.5
shot list2
changed tank list1 "$TANK" || fail "the creature list did not replace the tank view"
changed list1 list2 "$TANK" && fail "the creature list changes by itself: the simulation still runs"

click 40 40                        # the first creature's cell
shot page
changed list2 page "$TANK" || fail "no creature page after a click on a creature"
click 256 122                      # rename the creature
answer End $(printf 'BackSpace %.0s' $(seq 12)) "type:Blue Fin" Return
shot renamed
changed page renamed 200x24+50+110 || fail "the creature page does not show the new name"

xdotool key f; sleep 0.3          # the food list by key
shot food
changed renamed food "$TANK" || fail "F did not show the food list"
click 288 97; sleep 0.4; click 288 97   # number to feed plus 10, twice (apart: not a double click)
shot twenty
changed food twenty 160x20+120+90 || fail "the number to feed did not change"
click 344 100                      # feed, confirmed with Enter
answer Return
xdotool key m; sleep 0.5          # back to the tank
click 261 418                      # rename the tank
answer End $(printf 'BackSpace %.0s' $(seq 12)) "type:Reef One" Return

touch "$WORK/mark"
click 344 415                      # save all data: the typed chooser starts in the data folder
answer Return
world_saved "$WORK/mark" "$DATA/kelvora" || fail "saving wrote no kelvora.qvr"
for f in kelvora.qvr kelvora_4_4_4.dna kelvora_4_4_4.env kelvora_4_4_4.kvr; do
    [ -s "$DATA/$f" ] || fail "saving wrote no $f"
done
[ "$(sed -n 2p "$DATA/kelvora_4_4_4.kvr")" = "Reef_One" ] || fail "the tank file does not hold the new tank name"
grep -qx "Blue_Fin" "$DATA/kelvora_4_4_4.dna" || fail "the creature file does not hold the new creature name"
pellets=$(awk 'NR == 3 { s = 0; next_at = 3 }
    NR == next_at { if (s == 10) { print; exit } n = $1; s++; next_at = NR + 3 * n + 1 }' "$DATA/kelvora_4_4_4.env")
[ "${pellets:-0}" -ge 20 ] || fail "the environment holds ${pellets:-no} pellets, not the 20 fed"

xdotool key Escape; sleep 0.3     # pause
[ "$(xdotool getwindowname "$WIN")" = "$MAIN_TITLE (Pause)" ] || fail "Escape did not pause"
xdotool key Escape; sleep 0.3
[ "$(xdotool getwindowname "$WIN")" = "$MAIN_TITLE" ] || fail "a second Escape did not run it again"

xdotool windowclose "$WIN"
wait_exit 20 || fail "the program did not end when its window closed"
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
[ "$(sed -n 2p "$DATA/kelvora_4_4_4.kvr")" = "Reef_One" ] || fail "the world kept at the end lost the tank's name"
echo "commands test passed"
