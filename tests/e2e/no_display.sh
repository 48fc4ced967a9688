#!/bin/sh
# Without a display (none set, or one that nobody serves) the program does not
# run unseen on a driver that shows nothing: it says which display it cannot
# open, tells the failed start (the box's text, Japanese and English, on stderr)
# and ends at once with an exit code that is not 0.
set -u
PROGRAM=$1
. "$(dirname "$0")/xvfb.inc"
trap 'stop_program' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
UNSERVED=99
while [ -e "/tmp/.X11-unix/X$UNSERVED" ]; do UNSERVED=$((UNSERVED + 1)); done

for display in "" ":$UNSERVED"; do
    if [ -z "$display" ]; then unset DISPLAY; else DISPLAY=$display; export DISPLAY; fi
    start_program "$PROGRAM"
    wait_exit 10 || fail "DISPLAY '$display': the program still runs without a display"
    if [ -z "$display" ]; then said="cannot open display: DISPLAY is not set"; else said="cannot open display \"$display\""; fi
    grep -qF "$said" "$APP_ERR" || fail "DISPLAY '$display': stderr does not say '$said'"
    for said in "ウィンドウが開かないよう" "The window does not seem to open."; do
        grep -qF "$said" "$APP_ERR" || fail "DISPLAY '$display': stderr does not say '$said'"
    done
    [ "$EXIT_CODE" -ne 0 ] || fail "DISPLAY '$display': exit code 0 after a failed start"
    stop_program
done
echo "no-display test passed"
