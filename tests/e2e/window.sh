#!/bin/sh
# The real program opens its 400 x 550 window with the right title, and a
# request to quit ends it with exit code 0.
set -u
PROGRAM=$1
. "$(dirname "$0")/xvfb.inc"
start_xvfb
trap 'kill $APP 2>/dev/null; stop_xvfb' EXIT
export SDL_AUDIODRIVER=dummy
HOME_DIR=$(mktemp -d)
HOME=$HOME_DIR "$PROGRAM" > "$HOME_DIR/out.log" 2>&1 &
APP=$!
fail() { echo "FAIL: $*"; cat "$HOME_DIR/out.log"; exit 1; }

WIN=$(wait_window "Kelvora Ver. 1.0") || fail "no window titled 'Kelvora Ver. 1.0'"
GEOMETRY=$(xdotool getwindowgeometry "$WIN")
echo "$GEOMETRY" | grep -q "Geometry: 400x550" || fail "window is not 400x550: $GEOMETRY"
sleep 1
kill -0 $APP 2>/dev/null || fail "the program ended by itself"
# SDL turns a termination request into a quit event: the window closes normally.
kill -TERM $APP
wait $APP
CODE=$?
[ "$CODE" -eq 0 ] || fail "exit code $CODE"
echo "window test passed"
