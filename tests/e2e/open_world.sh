#!/bin/sh
# A world named on the command line (as a file manager hands one over) opens
# where the start would build a new one, and --continue opens the world that
# was open when the program last closed. The evidence is the end: told to end,
# the program keeps a world under its own name, and one it built new under a
# new name in the data folder. A world that does not load is said in a box,
# and a new world is built instead.
set -u
PROGRAM=$1
. "$(dirname "$0")/xvfb.inc"
work_folder_with_world reef
# keep_world COPY: the world's files copied into COPY; saved_since COPY: they
# differ from those now.
keep_world() { mkdir -p "$WORK/$1" && cp "$WORK"/reef.qvr "$WORK"/reef_4_4_4.* "$WORK/$1/"; }
saved_since() {
    for f in "$WORK/$1"/*; do
        cmp -s "$f" "$WORK/$(basename "$f")" || return 0
    done
    return 1
}
keep_world first

# run_and_end ARG...: starts the program with ARG..., ends the start-up
# sequence and tells it to end; AUTOMATIC is the name it gave a new world
# (empty when it kept a world of its own name).
run_and_end() {
    start_world "$PROGRAM" "$@"
    finish_run "$*"
}
finish_run() {
    kill -TERM "$APP"
    wait_exit 20 || fail "$1: the program did not end on SIGTERM"
    [ "$EXIT_CODE" -eq 0 ] || fail "$1: exit code $EXIT_CODE"
    AUTOMATIC=$(sed -n 's/^kelvora: the world was saved as //p' "$APP_ERR")
    SAID=$(cat "$APP_ERR")
    stop_program
}

start_xvfb
# Nothing recorded yet: --continue builds a new world.
run_and_end --continue
[ -n "$AUTOMATIC" ] || fail "--continue with no world recorded did not build a new one: $SAID"
echo "$SAID" | grep -q "no world was closed yet" || fail "--continue did not say that no world was recorded: $SAID"

# The file given: the world is the one in it, kept under its name at the end
# and recorded for --continue.
cd "$WORK"
run_and_end reef.qvr
cd - > /dev/null
[ -z "$AUTOMATIC" ] || fail "reef.qvr was not opened: a new world was saved as $AUTOMATIC"
saved_since first || fail "the world opened from reef.qvr was not saved back there"
grep -qx "last_world=$WORK/reef" "$WORK/config/kelvora/settings" ||
    fail "the world closed was not recorded: $(cat "$WORK/config/kelvora/settings" 2>&1)"

# --continue opens it again.
keep_world second
run_and_end --continue
[ -z "$AUTOMATIC" ] || fail "--continue did not open the last world: a new one was saved as $AUTOMATIC"
saved_since second || fail "the world --continue opened was not saved back to reef.qvr"

# A damaged world: the box of Load, then a new world.
printf 'not a world\n' > "$WORK/broken.qvr"
start_main_window "$PROGRAM" "$WORK/broken.qvr"
sleep 1
xdotool mousemove --window "$WIN" 200 200 click 1
BOX=$(dialog_window) || fail "broken.qvr: no box said that the world does not load"
[ "$(xdotool getwindowname "$BOX")" = "Open All Data" ] || fail "the box is '$(xdotool getwindowname "$BOX")', not Load's"
xdotool key Return
gone "$BOX" || fail "the box did not close"
for _ in $(seq 100); do
    import -window "$WIN" "$WORK/now.png" 2>/dev/null && panel_shown "$WORK/now.png" && break
    sleep 0.1
done
panel_shown "$WORK/now.png" || fail "no world after the box"
finish_run broken.qvr
[ -n "$AUTOMATIC" ] || fail "no new world was built in place of broken.qvr: $SAID"
[ "$(cat "$WORK/broken.qvr")" = "not a world" ] || fail "the damaged file was changed"
# The new world was kept at the end: it is the one to continue now.
grep -qx "last_world=${AUTOMATIC%.qvr}" "$WORK/config/kelvora/settings" ||
    fail "the new world kept at the end was not recorded: $(cat "$WORK/config/kelvora/settings")"
echo "open world test passed"
