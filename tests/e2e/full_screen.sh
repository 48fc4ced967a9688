#!/bin/sh
# Full screen in the real window: on a 640 x 480 display its one mode is taken
# and left again; on a smaller one the program stays in its window.
set -u
PROGRAM=$1
TESTS=$(dirname "$PROGRAM")/tests/test_xvfb
. "$(dirname "$0")/xvfb.inc"
work_folder
[ -x "$TESTS" ] || fail "no $TESTS"
export SDL_AUDIODRIVER=dummy
start_xvfb 24 640x480
"$TESTS" --gtest_filter='*EntersTheDisplaysOneMode*:*EveryViewDrawsInFullScreen*' || fail "full screen on a 640 x 480 display"
stop_xvfb
start_xvfb 24 512x384
"$TESTS" --gtest_filter='*FallsBackToTheWindow*' || fail "the fallback on a 512 x 384 display"
echo "full screen test passed"
