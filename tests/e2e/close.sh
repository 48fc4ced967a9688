#!/bin/sh
# Another program destroying the window (as `xdotool windowclose` or a window
# manager's forced close does) ends the program as a normal close: the
# framework's destroy and quit path runs, the exit code is 0 and no X error
# is reported.
set -u
PROGRAM=$1
. "$(dirname "$0")/xvfb.inc"
work_folder
start_xvfb
start_world "$PROGRAM"
kill -0 "$APP" 2>/dev/null || fail "the program ended by itself"
xdotool windowclose "$WIN" || fail "xdotool could not destroy the window"
wait_exit 10 || fail "the program still runs after its window was destroyed"
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE after the window was destroyed"
grep -q "X Error" "$APP_ERR" && fail "an X error was reported"
echo "close test passed"
