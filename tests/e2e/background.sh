#!/bin/sh
# With another window in the focus the tank sleeps and the title says
# "(Sleep)"; B keeps it running there instead, says so in the title, and is
# remembered: the next start runs in the background from the first frame.
set -u
PROGRAM=$1
. "$(dirname "$0")/xvfb.inc"
WORK=$(mktemp -d)
trap 'stop_program; stop_xvfb; rm -rf "$WORK"' EXIT
TANK=400x400+0+0

# title_becomes TEXT: the main window's title is TEXT within five seconds.
title_becomes() {
    for _ in $(seq 100); do
        [ "$(xdotool getwindowname "$WIN" 2>/dev/null)" = "$1" ] && return 0
        sleep 0.05
    done
    fail "the title is '$(xdotool getwindowname "$WIN")', not '$1'"
}
# swims NAME: the tank's picture moves over a second (shots NAME-a and NAME-b).
swims() {
    shot "$1-a"
    sleep 1
    shot "$1-b"
    changed "$1-a" "$1-b" "$TANK"
}

start_xvfb
start_other_window
unset XDG_CONFIG_HOME
start_world "$PROGRAM"
focus "$WIN"
title_becomes "$MAIN_TITLE"
swims focused || fail "the tank stood still with the focus"

# Off, as at first: another window's focus puts the tank to sleep.
focus "$OTHER"
title_becomes "$MAIN_TITLE (Sleep)"
sleep 0.3
swims asleep && fail "the tank went on while another window had the focus"

# B keeps it running there.
focus "$WIN"
title_becomes "$MAIN_TITLE"
xdotool key --window "$WIN" b
title_becomes "$MAIN_TITLE (Runs in background)"
SETTINGS=$APP_HOME/.config/kelvora/settings
# The title changes before the file is flushed and renamed into place.
kept=0
for _ in $(seq 1 100); do
    grep -qx "run_in_background=1" "$SETTINGS" 2>/dev/null && { kept=1; break; }
    sleep 0.1
done
[ $kept = 1 ] || fail "the setting was not kept: $(cat "$SETTINGS" 2>&1)"
focus "$OTHER"
sleep 0.5
title_becomes "$MAIN_TITLE (Runs in background)"
swims background || fail "the tank stood still in the background with the setting on"

# The next start remembers it.
mkdir -p "$WORK/config/kelvora"
cp "$SETTINGS" "$WORK/config/kelvora/settings"
kill -TERM "$APP"
wait_exit 20 || fail "the program did not end on SIGTERM"
stop_program
export XDG_CONFIG_HOME="$WORK/config"
start_program "$PROGRAM"
WIN=$(wait_window "$MAIN_TITLE \\(Runs in background\\)") || fail "the next start does not run in the background"
sleep 1
end_startup
focus "$OTHER"
sleep 0.5
title_becomes "$MAIN_TITLE (Runs in background)"
swims remembered || fail "the tank stood still in the background after a new start"
echo "background test passed"
