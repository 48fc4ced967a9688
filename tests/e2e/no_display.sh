#!/bin/sh
# Without a display (none set, or one that nobody serves) the program does not
# run unseen on a driver that shows nothing: it says which display it cannot
# open and ends at once.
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
    stop_program
done
echo "no-display test passed"
