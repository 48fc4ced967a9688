#!/bin/sh
# Writes the worlds a day of automatic care passes through at hours 6, 12
# and 18 into this folder, from a new world of seed 1, with the care of the
# test (care_keeps_a_population.sh). Run it when the simulation is changed on
# purpose; the test then checks each quarter of the day against them.
#   tests/batch/care_day/make.sh KELVORA-SIM
set -eu
SIM=$(realpath "$1")
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/care.inc"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
for quarter in 0 1 2; do
    run_quarter "$SIM" "$quarter" "$HERE" "$WORK"
    hour=$(( (quarter + 1) * 6 ))
    rm -f "$HERE/hour${hour}".qvr "$HERE/hour${hour}"_*
    cp "$WORK/hour$hour".qvr "$WORK/hour$hour"_* "$HERE/"
    echo "hour $hour written: $(ls "$HERE/hour$hour"* | wc -l) files"
done
