#!/bin/sh
# The window's share of one core under a private Xvfb, view by view: the
# program runs its frames, and its user and system time from /proc/PID/stat
# over SECONDS of wall time is taken in each view, ROUNDS times (a fresh
# program each round); the median of the rounds is printed per view.
#   scripts/window_cpu.sh PROGRAM [SECONDS [ROUNDS [VIEW...]]]
# A VIEW is NAME:KEYS-IN:KEYS-OUT, the keys (xdotool names, comma-separated)
# that open it from the tank view and that lead back. By default: the tank
# view, the population page, the food list, the creature page and the editor.
# KELVORA_ENV adds settings to the program's environment (say
# KELVORA_ENV="KELVORA_PRESENT=sdl" to compare ways of presenting).
# WINDOW_SCALE=2 or 3 draws the window enlarged (kept in the settings of the
# program's private home; the display is made large enough). BEHIND=1 keeps
# the tank running in the background (the B key's setting) and gives the
# focus to another window while each view is measured.
set -e
[ $# -ge 1 ] || { echo "usage: scripts/window_cpu.sh PROGRAM [SECONDS [ROUNDS [NAME:IN:OUT...]]]" >&2; exit 2; }
PROGRAM=$(realpath "$1")
SECONDS_EACH=${2:-60}
ROUNDS=${3:-3}
[ $# -ge 3 ] && shift 3 || shift $#
[ $# -gt 0 ] || set -- tank:: population:g:g food-list:F12:m creature-page:p:m editor:e:m
cd "$(dirname "$0")/.."
. tests/e2e/xvfb.inc
SCALE=${WINDOW_SCALE:-1}
start_xvfb 24 "$((400 * SCALE + 200))x$((550 * SCALE + 100))"
RESULTS=$(mktemp)
OTHER=""
trap 'stop_program; stop_xvfb; rm -f "$RESULTS"' EXIT
SETTINGS="window_scale=$SCALE"
if [ "${BEHIND:-0}" = 1 ]; then
    start_other_window
    SETTINGS="$SETTINGS
run_in_background=1"
fi
# focus_elsewhere / focus_back: with BEHIND=1, the focus goes to the other
# window while a view is measured.
focus_elsewhere() { [ -z "$OTHER" ] || focus "$OTHER"; }
focus_back() { [ -z "$OTHER" ] || focus "$WIN"; }

ticks() { awk '{print $14 + $15}' "/proc/$APP/stat"; }
keys() { [ -z "$1" ] || xdotool key --delay 50 $(echo "$1" | tr ',' ' '); }

for round in $(seq "$ROUNDS"); do
    # shellcheck disable=SC2086
    APP_SETTINGS="$SETTINGS" start_program /usr/bin/env ${KELVORA_ENV:-} "$PROGRAM"
    WIN=$(wait_window "Kelvora Ver. 1.0.*") || fail "no window"
    sleep 1
    xdotool mousemove --window "$WIN" $((200 * SCALE)) $((200 * SCALE)) click 1   # ends the start-up sequence
    sleep 3
    xdotool mousemove --window "$WIN" $((398 * SCALE)) $((548 * SCALE))           # the pointer out of the way
    for view in "$@"; do
        name=${view%%:*}; rest=${view#*:}; in=${rest%%:*}; out=${rest#*:}
        focus_back
        keys "$in"
        focus_elsewhere
        sleep 1
        [ -z "$OTHER" ] || xdotool getwindowname "$WIN" | grep -q "(Runs in background)" ||
            fail "the title says '$(xdotool getwindowname "$WIN")' with the focus elsewhere"
        start=$(ticks)
        sleep "$SECONDS_EACH"
        end=$(ticks)
        focus_back
        keys "$out"
        sleep 0.5
        echo "$name $(echo "$start $end $SECONDS_EACH $(getconf CLK_TCK)" | awk '{printf "%.2f", ($2 - $1) * 100 / $4 / $3}')" >> "$RESULTS"
        echo "round $round, $name: $(tail -1 "$RESULTS" | cut -d' ' -f2) % of a core" >&2
    done
    stop_program
done
echo "median of $ROUNDS rounds of $SECONDS_EACH s, % of one core:"
for view in "$@"; do
    name=${view%%:*}
    grep "^$name " "$RESULTS" | cut -d' ' -f2 | sort -n | awk -v name="$name" '{v[NR] = $1} END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "  %-14s %5.2f   (", name, m; for (i = 1; i <= NR; ++i) printf "%s%s", v[i], i < NR ? " " : ""; print ")" }'
done
