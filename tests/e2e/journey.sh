#!/bin/sh
# A user's session in the real window, from the start-up sequence to a world
# saved into a folder of its own, closed, opened again and found as it was
# left. Every step is done with the mouse and the keys, its boxes answered
# with the mouse and with Enter and Escape, and checked in the window's
# picture and in the world's files.
set -u
PROGRAM=$1
. "$(dirname "$0")/xvfb.inc"
work_folder
mkdir "$WORK/bin" "$WORK/saved"   # an empty PATH for the program: the typed file chooser
BASE=$WORK/saved/reef
TANK=400x360+0+0         # the tank area above the blinking new-tank message
FLOATING_FOOD=40x10+95+20
TANK_NAME=200x18+10+0
# The panel without the corner where the pointer rests: each view has its
# own, and it stands still while the tank above it moves.
VIEW_PANEL=380x140+0+402

# written_since_mark FILE: FILE was written after the last `touch $WORK/mark`.
written_since_mark() { [ -n "$(find "$1" -newer "$WORK/mark" 2>/dev/null)" ]; }
# save_as BASE [CELL]: Save on the panel, the typed chooser's name replaced by
# BASE, in the tank at CELL (4_4_4 when not given): the save has ended and
# written that tank's file.
save_as() {
    touch "$WORK/mark"
    click 344 415
    answer "clear:$PREFILL" "type:$1" Return
    world_saved "$WORK/mark" "$1" || fail "saving as $1 wrote no $1.qvr"
    written_since_mark "$1_${2:-4_4_4}.kvr" || fail "saving as $1 wrote no $1_${2:-4_4_4}.kvr"
}
# open_world BASE: Load on the panel, the name typed as for saving.
open_world() {
    click 344 430
    answer "clear:$PREFILL" "type:$1" Return
}
# states FILE: the states (1 active, 0 frozen) of a creature file's
# creatures, one a line: each block of 49 lines holds it on its 18th.
states() {
    awk 'NR == 2 { n = $1 } NR == 3 { first = 4 + $1 }
         NR >= first && (NR - first) % 49 == 17 && (NR - first) / 49 < n { print $1 }' "$1"
}
# floating FILE: the particles of an environment file that no creature holds.
floating() {
    awk 'BEGIN { s = -1 } NR <= 2 { next }
         left == 0 { if (++s == 10) { exit } left = 3 * $1; next }
         { left--; if (left % 3 == 0) { split($0, v, ", "); if (v[1] == -1) n++ } }
         END { print n + 0 }' "$1"
}
# pellets FILE: the food pellets of an environment file.
# genomes FILE.dna: the count of the tank's creatures, and each one's name
# and genes (the first line and lines 24 to 49 of its block of 49).
genomes() {
    awk 'NR == 2 { count = $1; print } NR == 3 { first = 4 + $1 }
         NR >= first && first && NR < first + 49 * count { k = (NR - first) % 49; if (k == 0 || k >= 23) print }' "$1"
}
pellets() {
    awk 'BEGIN { s = -1 } NR <= 2 { next }
         left == 0 { if (++s == 10) { print; exit } left = 3 * $1; next } { left-- }' "$1"
}

start_xvfb
APP_PATH=$WORK/bin start_main_window "$PROGRAM"
DATA=$APP_HOME/.local/share/kelvora
PREFILL=$(printf '%s' "$DATA/kelvora" | wc -c)

# Left alone, the start-up sequence plays its 500 frames of 10 ms, then ends
# by itself and the world's panel comes.
begin=$(date +%s)
for _ in $(seq 120); do
    shot started
    panel_shown "$WORK/started.png" && break
    sleep 0.25
done
panel_shown "$WORK/started.png" || fail "the start-up sequence did not end by itself within 30 s"
[ $(($(date +%s) - begin)) -ge 4 ] || fail "the start-up sequence ended after less than its five seconds"

# Feeding a mix with the mouse: +50, Feed, the box cancelled and then
# confirmed with its buttons. Cancel keeps the number; feeding sets it back
# to 0, and the tank view counts the floating food.
NUMBER=160x20+120+90
shot tank0
click 294 485                      # the food-list control
shot_until_changed food tank0 "$VIEW_PANEL" || fail "the food-list control did not open the food list"
click 288 86                       # number to feed +50
shot_until_changed fifty food "$NUMBER" || fail "+50 did not change the number to feed"
click 344 100
answer button:cancel
shot_until_same cancelled fifty "$NUMBER" || fail "a cancelled feeding changed the number to feed"
click 344 100
answer button:ok
shot_until_same fed food "$NUMBER" || fail "the number to feed is not back to 0 after feeding"
xdotool key m
shot_until_changed tank1 tank0 "$FLOATING_FOOD" || fail "the tank view counts no floating food after feeding"

save_as "$BASE"
fed=$(pellets "$BASE"_4_4_4.env)
[ "$fed" -ge 40 ] || fail "the tank holds $fed pellets after 50 were fed"

# A prepared world, opened with Load: the same one with five more particles
# of each substance (drawn with its icon, 565 + s) drifting along the surface,
# out of the plants' reach, a new tank granted whatever the room, and a
# name of the tank's own.
awk 'NR <= 2 || done { print; next }
     left == 0 { if (++s > 10) { done = 1; print; next }
                 left = 3 * $1; print $1 + 5
                 for (k = 0; k < 5; k++) print 40 + 70 * k ", 30, 200" ORS "1, 0, 0" ORS "-1, " 564 + s
                 next }
     { print; left-- }' \
    "$BASE"_4_4_4.env > "$WORK/env" && mv "$WORK/env" "$BASE"_4_4_4.env
sed -i '3s/.*/1/' "$BASE.qvr"
sed -i '2s/.*/Prepared/' "$BASE"_4_4_4.kvr
open_world "$BASE"
shot_until_changed opened tank1 "$TANK_NAME" || fail "the world opened does not show its tank's name"

# The water cleaned: the Clean switch asks, Escape keeps the water, and the
# mouse's OK takes every floating particle out but the last of a substance.
click 112 453
answer Escape
save_as "$BASE"
kept=$(floating "$BASE"_4_4_4.env)
[ "$kept" -gt 20 ] || fail "the water was cleaned although the box was cancelled ($kept particles float)"
click 112 453
answer button:ok
save_as "$BASE"
after=$(floating "$BASE"_4_4_4.env)
[ "$after" -le 10 ] || fail "$after particles still float after cleaning"
echo "cleaning took the floating particles from $kept to $after"

# The creature list, paged with its arrow and the keys: it stands still, so
# a page shown again is the same picture.
xdotool key p
shot_until_changed list1 opened "$VIEW_PANEL" || fail "P did not show the creature list"
click 216 421                      # next page
shot list2
changed list1 list2 "$TANK" || fail "the next-page arrow did not turn the page"
xdotool key Right; sleep 0.3       # 50 creatures: there is no third page
shot_until_same list3 list2 "$TANK" || fail "Right turned past the last page"
xdotool key Left
shot_until_same list4 list1 "$TANK" || fail "Left did not bring back the first page"

# A creature's page: the next and the previous one by key, frozen and
# released by its switch and by Up, a renaming cancelled with the mouse.
click 40 40
shot_until_changed page0 list4 "$TANK" || fail "a click on the first creature opened no page"
xdotool key Right
shot_until_changed page1 page0 "$TANK" || fail "Right did not show the next creature"
xdotool key Left
shot_until_same page0b page0 "$TANK" || fail "Left did not bring back the first creature"
SWITCH=40x30+275+105
click 293 125                      # freeze
shot_until_changed frozen page0 "$SWITCH" || fail "freezing did not turn the switch"
click 293 113                      # release
shot_until_same released page0 "$SWITCH" || fail "releasing did not turn the switch back"
xdotool key Up
shot_until_same up frozen "$SWITCH" || fail "Up did not freeze the creature"
NAME=200x24+50+110
click 256 122
answer "clear:30" "type:Nobody" button:cancel
shot_until_same kept up "$NAME" || fail "a cancelled renaming changed the creature's name"

# Freeze ALL and Release ALL on the panel, in the tank view.
xdotool key m; sleep 0.3
save_as "$BASE"
[ "$(states "$BASE"_4_4_4.dna | head -1)" = 0 ] || fail "the first creature is not frozen in the creature file"
[ "$(states "$BASE"_4_4_4.dna | grep -c 1)" -ge 40 ] || fail "freezing one creature froze others"
grep -qx Nobody "$BASE"_4_4_4.dna && fail "a cancelled renaming reached the creature file"
click 112 499
answer Return
save_as "$BASE"
[ "$(states "$BASE"_4_4_4.dna | sort -u)" = 0 ] || fail "Freeze ALL left creatures active"
click 112 487
answer button:ok
save_as "$BASE"
[ "$(states "$BASE"_4_4_4.dna | sort -u)" = 1 ] || fail "Release ALL left creatures frozen"

# A new mix composed: to the last of the ten mixes by key, the new-mix
# button, two units of the first substance and one of the sixth, added with
# Enter and confirmed with Enter. The index then lists eleven mixes; a mix is
# its icon and ten amounts, after the 5 lines of the head and 1458 of the grid.
xdotool key f
shot_until_changed mixes opened "$VIEW_PANEL" || fail "F did not show the food list"
xdotool key --delay 80 Right Right Right Right Right Right Right Right Right
shot_until_changed last mixes "$TANK" || fail "Right did not move to the next mixes"
click 216 421                      # the new mix
shot_until_changed composing last "$TANK" || fail "the new-mix button did not start a mix"
COMPOSER=400x80+0+20
click 149 31; click 149 31; click 299 31
shot composed
changed composing composed "$COMPOSER" || fail "the composer's buttons changed no amount"
xdotool key Return
answer Return
xdotool key m; sleep 0.3
save_as "$BASE"
[ "$(sed -n 1464p "$BASE.qvr")" = 11 ] || fail "the index lists $(sed -n 1464p "$BASE.qvr") mixes, not 11"
first=$(sed -n "$((1465 + 10 * 11 + 1))p" "$BASE.qvr")
sixth=$(sed -n "$((1465 + 10 * 11 + 6))p" "$BASE.qvr")
[ "$first" -ge 2 ] && [ "$sixth" -ge 1 ] || fail "the new mix holds $first and $sixth of the two substances added"

# The tank editor: the floor's shape and red raised on the environment tab,
# a plant template taken and dropped into the tank, another let go with
# Delete, and the tank renamed, typed and confirmed with the mouse.
read_kvr() { KVR_PLANTS=$(sed -n 3p "$BASE"_4_4_4.kvr | cut -d, -f1); KVR_SEED=$(sed -n 4p "$BASE"_4_4_4.kvr)
             KVR_RED=$(sed -n 5p "$BASE"_4_4_4.kvr | cut -d, -f1); }
read_kvr
plants0=$KVR_PLANTS seed0=$KVR_SEED red0=$KVR_RED
xdotool key e
shot_until_changed editor opened "$VIEW_PANEL" || fail "E did not open the tank editor"
FLOOR=400x120+0+280
click 216 421                      # the next floor shape
shot_until_changed shaped editor "$FLOOR" || fail "the floor's shape did not change"
if [ "$red0" -ge 50 ]; then click 176 463; red1=$((red0 - 50)); else click 208 463; red1=$((red0 + 50)); fi
shot_until_changed reddened shaped "$FLOOR" || fail "the floor's colour did not change"
click 261 482                      # the plants tab
shot_until_changed plant_tab reddened 400x150+0+400 || fail "the plants tab did not open"
click 24 423                       # the first plant template
click 120 300                      # dropped into the tank
shot_until_changed planted plant_tab "$TANK" || fail "no plant in the tank where it was dropped"
click 24 423                       # another one, carried over the tank
xdotool mousemove --window "$WIN" 296 193
CARRIED=140x160+230+100
shot_until_changed carried planted "$CARRIED" || fail "no plant follows the pointer from the template"
xdotool key Delete                 # let go of: gone, not placed
shot_until_changed dropped carried "$CARRIED" || fail "Delete did not let go of the carried plant"
xdotool mousemove --window "$WIN" 398 548
click 261 418                      # rename the tank
answer "clear:30" "type:Coral Den" button:ok
xdotool key m
shot_until_changed named opened "$TANK_NAME" || fail "the tank view does not show the tank's new name"
save_as "$BASE"
read_kvr
[ "$(sed -n 2p "$BASE"_4_4_4.kvr)" = Coral_Den ] || fail "the tank file holds the name $(sed -n 2p "$BASE"_4_4_4.kvr)"
[ "$KVR_PLANTS" -eq $((plants0 + 1)) ] || fail "$KVR_PLANTS plants after one was dropped into $plants0"
[ "$KVR_SEED" -eq $((seed0 + 1)) ] || fail "floor shape $KVR_SEED, not $((seed0 + 1))"
[ "$KVR_RED" -eq "$red1" ] || fail "floor red $KVR_RED, not $red1"

# A second tank in the cell to the right, which the world grants: Escape
# keeps the world as it is, the mouse's OK creates the tank, saves the world
# first and moves into the new, empty tank. The arrows then move back and in
# again, each move saving the tank left.
cell() { sed -n "$((6 + 2 * (81 * $2 + 9 * $3 + $4)))p" "$1.qvr" | cut -d' ' -f1; }
click 239 485                      # create toward +x
answer Escape
save_as "$BASE"
[ "$(cell "$BASE" 5 4 4)" = 0 ] || fail "a cancelled creation made a tank"
touch "$WORK/mark"
click 239 485
answer button:ok
world_saved "$WORK/mark" "$BASE" && written_since_mark "$BASE"_4_4_4.kvr ||
    fail "creating the tank did not save the world first"
[ "$(cell "$BASE" 5 4 4)" = 1 ] || fail "the world saved before the creation holds no new tank"
shot_until_changed new_tank named "$TANK_NAME" || fail "the view did not move to the new tank"
save_as "$BASE" 5_4_4
[ "$(sed -n 4p "$BASE.qvr")" = "5 4 4" ] || fail "the current tank is $(sed -n 4p "$BASE.qvr"), not 5 4 4"
[ "$(sed -n 2p "$BASE"_4_4_4.dna)" -gt 40 ] || fail "the first tank's creatures were not kept"
[ "$(sed -n 2p "$BASE"_5_4_4.dna)" = 0 ] || fail "the new tank is not empty"
[ "$(sed -n 3p "$BASE.qvr")" = 0 ] || fail "the new tank did not use up the credit"
click 192 472                      # back toward -x
shot_until_same back named "$TANK_NAME" || fail "moving back does not show the first tank's name"
click 239 485                      # and into the new tank again
shot_until_same again new_tank "$TANK_NAME" || fail "moving in again does not show the new tank's name"

# Saved into the folder, the window closed: the world is kept under its name
# as the program ends. Started again, with the start-up sequence cut short by
# a key, and opened, it is the world that was left.
save_as "$BASE" 5_4_4
mkdir "$WORK/left"
cp "$BASE"* "$WORK/left/"
xdotool windowclose "$WIN"
wait_exit 20 || fail "the program did not end when its window closed"
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
[ "$(sed -n 4p "$BASE.qvr")" = "5 4 4" ] || fail "the world kept at the end is not in the new tank"
stop_program
APP_PATH=$WORK/bin start_main_window "$PROGRAM"
DATA=$APP_HOME/.local/share/kelvora
PREFILL=$(printf '%s' "$DATA/kelvora" | wc -c)
sleep 0.5
xdotool key --window "$WIN" space
for _ in $(seq 20); do
    shot restarted
    panel_shown "$WORK/restarted.png" && break
    sleep 0.1
done
panel_shown "$WORK/restarted.png" || fail "a key did not cut the start-up sequence short"
open_world "$BASE"
shot_until_same reopened again "$TANK_NAME" || fail "the world opened does not show the tank it was left in"
save_as "$BASE" 5_4_4   # over the files kept, which the copies in left/ hold as they were
cmp -s "$WORK/left/reef_5_4_4.kvr" "$BASE"_5_4_4.kvr || fail "the tank file _5_4_4.kvr differs from the one left"
# Creatures that swam through the door while the first tank was shown have
# arrived in this one and go on swimming while the world is saved and
# opened: the tank's creatures are the same ones, with the same names and
# genes, wherever they have swum since.
genomes "$WORK/left/reef_5_4_4.dna" > "$WORK/left.genomes"
genomes "$BASE"_5_4_4.dna > "$WORK/again.genomes"
cmp -s "$WORK/left.genomes" "$WORK/again.genomes" || fail "the tank file _5_4_4.dna holds other creatures than the one left"
sed -n '1,5p;1464,$p' "$WORK/left/reef.qvr" > "$WORK/left.head"
sed -n '1,5p;1464,$p' "$BASE.qvr" > "$WORK/again.head"
cmp -s "$WORK/left.head" "$WORK/again.head" || fail "the world's index (tanks, mixes) differs from the one left"
click 192 472
shot_until_same home named "$TANK_NAME" || fail "the first tank of the world opened lost its name"
save_as "$BASE"
for line in 2 3 4 5; do
    [ "$(sed -n ${line}p "$WORK/left/reef_4_4_4.kvr")" = "$(sed -n ${line}p "$BASE"_4_4_4.kvr)" ] ||
        fail "line $line of the first tank's file differs from the one left"
done
echo "journey test passed"
