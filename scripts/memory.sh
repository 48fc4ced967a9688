#!/bin/sh
# The window's resident size after SECONDS (600 when not given) in every view
# in turn, on a private Xvfb: the start-up sequence, then the tank, the
# creature list, the food list, the editor, the population graph, the
# information and substance overlays, each shown for a few seconds, round and
# round. Prints VmHWM (the highest resident size) and VmRSS at the end.
#   scripts/memory.sh [KELVORA [SECONDS]]
set -e
cd "$(dirname "$0")/.."
KELVORA=$(realpath "${1:-build/kelvora}")
PROGRAM=$KELVORA   # the panel check takes its headless frame from beside it
SECONDS_IN_ALL=${2:-600}
. tests/e2e/xvfb.inc
work_folder
start_xvfb
start_main_window "$KELVORA"
sleep 1
status() { grep -E "^$1:" "/proc/$APP/status" | awk '{ print $2 }'; }
echo "start-up sequence: VmHWM $(status VmHWM) kB, VmRSS $(status VmRSS) kB"
end_startup
echo "world built:       VmHWM $(status VmHWM) kB, VmRSS $(status VmRSS) kB"
key() { xdotool key --window "$WIN" "$1"; sleep "${2:-4}"; }
end=$(($(date +%s) + SECONDS_IN_ALL))
while [ "$(date +%s)" -lt "$end" ]; do
    key m; key i; key i; key s; key s
    key p; key m
    key f; key m
    key e; key m
    key g; key g
done
echo "after ${SECONDS_IN_ALL} s:      VmHWM $(status VmHWM) kB, VmRSS $(status VmRSS) kB"
