#!/bin/sh
# A new world left alone with automatic care keeps a population over FRAMES
# of tank time, where the same world without care is gone within minutes. The
# care is what the window's form sets as mix 0, 60 pellets every minute,
# cleaned every minute: kelvora-sim's --feed 0:60@6000 --clean 6000, the same
# schedule. Its population is looked at every twenty-fourth of the run.
#   tests/batch/care_keeps_a_population.sh KELVORA-SIM FRAMES
set -u
SIM=$1
FRAMES=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$SIM" --seed 1 --frames 60000 --csv "$WORK/alone.csv" --every 60000 > /dev/null ||
    fail "kelvora-sim failed without care"
left=$(tail -1 "$WORK/alone.csv" | cut -d, -f2)
[ "$left" -eq 0 ] || fail "without care $left creatures live after ten minutes: the check below proves nothing"

"$SIM" --seed 1 --frames "$FRAMES" --feed 0:60@6000 --clean 6000 --csv "$WORK/cared.csv" --every $((FRAMES / 24)) \
    > /dev/null || fail "kelvora-sim failed with care"
rows=$(tail -n +2 "$WORK/cared.csv" | wc -l)
[ "$rows" -eq 25 ] || fail "the run wrote $rows rows of statistics, not 25"
# At every twenty-fourth of the run, the tank holds creatures.
tail -n +2 "$WORK/cared.csv" | cut -d, -f1,2 | while IFS=, read -r frame population; do
    [ "$population" -gt 0 ] || fail "with care the tank is empty at frame $frame"
done || exit 1
echo "populations under care: $(tail -n +2 "$WORK/cared.csv" | cut -d, -f2 | tr '\n' ' ')"
