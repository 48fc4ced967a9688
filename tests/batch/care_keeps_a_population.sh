#!/bin/sh
# A new world left alone with automatic care keeps a population, where the
# same world without care is gone within minutes. The care is what the
# window's form sets (tests/batch/care_day/care.inc).
#   tests/batch/care_keeps_a_population.sh KELVORA-SIM FRAMES
#       a new world of seed 1 cared for FRAMES frames, looked at every
#       twenty-fourth of the run
#   tests/batch/care_keeps_a_population.sh KELVORA-SIM quarter Q
#       quarter Q (0 to 3) of a whole day, looked at every hour. A day is run
#       as four quarters side by side: quarter 0 starts from the new world and
#       the others from the worlds of tests/batch/care_day, which the quarter
#       before must write byte for byte, so that the four make one day with the
#       world saved and loaded again every six hours.
set -u
SIM=$(realpath "$1")
HERE=$(cd "$(dirname "$0")" && pwd)
FIXTURES=$HERE/care_day
. "$FIXTURES/care.inc"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Every line of the statistics CSV $1 after its header shows creatures, and
# there are $2 of them.
populated() {
    rows=$(tail -n +2 "$1" | wc -l)
    [ "$rows" -eq "$2" ] || fail "the run wrote $rows rows of statistics, not $2"
    tail -n +2 "$1" | cut -d, -f1,2 | while IFS=, read -r frame population; do
        [ "$population" -gt 0 ] || fail "with care the tank is empty at frame $frame"
    done || exit 1
    echo "populations under care: $(tail -n +2 "$1" | cut -d, -f2 | tr '\n' ' ')"
}

if [ "$2" != quarter ] || [ "${3:-0}" -eq 0 ]; then
    (cd "$WORK" && "$SIM" --seed 1 --frames 60000 --csv alone.csv --every 60000 > /dev/null) ||
        fail "kelvora-sim failed without care"
    left=$(tail -1 "$WORK/alone.csv" | cut -d, -f2)
    [ "$left" -eq 0 ] || fail "without care $left creatures live after ten minutes: the check below proves nothing"
fi

if [ "$2" != quarter ]; then
    FRAMES=$2
    # shellcheck disable=SC2086
    (cd "$WORK" && "$SIM" --seed 1 --frames "$FRAMES" $CARE --csv cared.csv --every $((FRAMES / 24)) > /dev/null) ||
        fail "kelvora-sim failed with care"
    populated "$WORK/cared.csv" 25
    exit 0
fi

Q=$3
run_quarter "$SIM" "$Q" "$FIXTURES" "$WORK" || fail "kelvora-sim failed with care in quarter $Q"
populated "$WORK/quarter$Q.csv" 7
[ "$Q" -eq 3 ] && exit 0
# The world at the quarter's end is the one the next quarter starts from.
hour=$(( (Q + 1) * 6 ))
for made in "$WORK/hour$hour".qvr "$WORK/hour$hour"_*; do
    kept=$FIXTURES/$(basename "$made")
    cmp -s "$made" "$kept" || fail "the world at hour $hour differs from $kept (or it is missing): the simulation" \
        "has changed; if that was meant, write the day's worlds again with tests/batch/care_day/make.sh"
done
[ "$(ls "$WORK/hour$hour".qvr "$WORK/hour$hour"_* | wc -l)" -eq "$(ls "$FIXTURES/hour$hour".qvr "$FIXTURES/hour$hour"_* | wc -l)" ] ||
    fail "the world at hour $hour has other files than $FIXTURES holds"
