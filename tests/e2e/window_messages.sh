#!/bin/sh
# The real backend's messages of the pointer, under Xvfb.
set -u
PROGRAM=$1
TESTS=$(dirname "$PROGRAM")/tests/test_xvfb
. "$(dirname "$0")/xvfb.inc"
trap 'stop_xvfb' EXIT
[ -x "$TESTS" ] || fail "no $TESTS"
export SDL_AUDIODRIVER=dummy
start_xvfb
"$TESTS" --gtest_filter='WindowMessages.*' || fail "window messages"
echo "window message test passed"
