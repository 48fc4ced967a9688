#!/bin/sh
# Closing a world that has no name, as the close button does: a box asks
# Save, Don't Save or Cancel while the window is still shown. Cancel keeps
# the program running with its world; Save asks for a name (the typed
# chooser, then a fake desktop chooser); Don't Save ends at once. A signal
# while the box or the chooser is open ends the program without waiting for
# them, the world saved under a new name in the data folder.
set -u
PROGRAM=$1
CLOSE_REQUEST=$(dirname "$PROGRAM")/tests/close_request
. "$(dirname "$0")/xvfb.inc"
work_folder
[ -x "$CLOSE_REQUEST" ] || fail "no $CLOSE_REQUEST"
mkdir "$WORK/saved" "$WORK/fake"
start_xvfb

# launch: a new program with a new world, the start-up sequence cut short.
launch() {
    start_world "$PROGRAM"
    DATA=$APP_HOME/.local/share/kelvora
}
# close_box: asks the window to close; prints the id of the box that opens,
# false when none did.
close_box() {
    "$CLOSE_REQUEST" "$WIN" || return 1
    dialog_window
}
world_in() { ls "$1"/*.qvr 2>/dev/null | head -1; }
all_four() {
    for suffix in .qvr _4_4_4.dna _4_4_4.env _4_4_4.kvr; do
        [ -s "$1$suffix" ] || fail "$1$suffix is missing"
    done
}
running() { kill -0 "$APP" 2>/dev/null && xdotool search --name "^$MAIN_TITLE\$" > /dev/null 2>&1; }

# Cancel: the box goes, the program and its window stay; so they do when
# Save's chooser is left without a name.
launch
BOX=$(close_box) || fail "closing the unnamed world asked nothing"
import -window "$BOX" "$WORK/close_box.png" 2>/dev/null || fail "no picture of the close box"
xdotool key Escape
gone "$BOX" || fail "Escape did not close the box"
sleep 0.5
running || fail "Cancel ended the program"
BOX=$(close_box) || fail "closing the unnamed world asked nothing"
xdotool key Return   # Save
gone "$BOX" || fail "Save did not close the box"
answer Escape        # the typed chooser, left
sleep 0.5
running || fail "a chooser left without a name ended the program"
[ -z "$(world_in "$DATA")" ] || fail "a world was saved though the user cancelled"

# Save: the typed chooser asks while the window is shown, and the world goes
# under the name typed; the program then ends with 0.
BOX=$(close_box) || fail "closing the unnamed world asked nothing"
xdotool key Return
gone "$BOX" || fail "Save did not close the box"
PREFILL=$(printf '%s' "$DATA/kelvora" | wc -c)
answer "clear:$PREFILL" "type:$WORK/saved/typed" Return
wait_exit 20 || fail "the program still runs after Save"
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE after Save"
all_four "$WORK/saved/typed"
[ -z "$(world_in "$DATA")" ] || fail "the world was saved a second time, under a new name"
stop_program

# Don't Save: Tab goes from Save to Don't Save, Space presses it.
launch
BOX=$(close_box) || fail "closing the unnamed world asked nothing"
xdotool key Tab space
wait_exit 20 || fail "the program still runs after Don't Save"
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE after Don't Save"
[ -z "$(world_in "$DATA")" ] || fail "a world was saved though the user said Don't Save"
stop_program

# SIGTERM while the box is open: no waiting for it.
launch
BOX=$(close_box) || fail "closing the unnamed world asked nothing"
kill -TERM "$APP"
wait_exit 10 || fail "the program still runs 10 s after SIGTERM with the close box open"
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE after SIGTERM with the close box open"
all_four "$(world_in "$DATA" | sed 's/\.qvr$//')"
stop_program

# A desktop chooser (a fake zenity): Save takes the name it gives.
cat > "$WORK/fake/zenity" << FAKE
#!/bin/sh
echo "\$@" >> "$WORK/zenity.args"
echo \$\$ > "$WORK/zenity.pid"
[ -e "$WORK/zenity.hangs" ] && exec sleep 600
echo "$WORK/saved/chosen.qvr"
FAKE
chmod +x "$WORK/fake/zenity"
APP_PATH=$WORK/fake launch
BOX=$(close_box) || fail "closing the unnamed world asked nothing"
xdotool key Return
wait_exit 20 || fail "the program still runs after Save through the desktop chooser"
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE after Save through the desktop chooser"
grep -q -- "--save" "$WORK/zenity.args" || fail "the desktop chooser was not asked for a name to save under"
all_four "$WORK/saved/chosen"
stop_program

# SIGTERM while the desktop chooser is open: it is ended, and so is the
# program, the world under a new name.
touch "$WORK/zenity.hangs"
rm -f "$WORK/zenity.pid"
APP_PATH=$WORK/fake launch
BOX=$(close_box) || fail "closing the unnamed world asked nothing"
xdotool key Return
for _ in $(seq 100); do [ -s "$WORK/zenity.pid" ] && break; sleep 0.05; done
CHOOSER=$(cat "$WORK/zenity.pid" 2>/dev/null)
[ -n "$CHOOSER" ] || fail "the desktop chooser did not start"
kill -TERM "$APP"
wait_exit 10 || fail "the program still runs 10 s after SIGTERM with the desktop chooser open"
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE after SIGTERM with the desktop chooser open"
kill -0 "$CHOOSER" 2>/dev/null && fail "the desktop chooser was left running"
all_four "$(world_in "$DATA" | sed 's/\.qvr$//')"
echo "close box test passed"
