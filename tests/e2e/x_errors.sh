#!/bin/sh
# X errors in the real program's backend under Xvfb: one about a window of
# ours that is gone is not fatal (a box closed while a request about it was
# under way), one about another window still is.
set -u
PROGRAM=$1
TESTS=$(dirname "$PROGRAM")/tests/test_xvfb
. "$(dirname "$0")/xvfb.inc"
work_folder
[ -x "$TESTS" ] || fail "no $TESTS"
export SDL_AUDIODRIVER=dummy
start_xvfb
"$TESTS" --gtest_filter='XErrors.*' || fail "X errors"
echo "X error test passed"
