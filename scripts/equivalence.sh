#!/bin/sh
# Runs two builds of kelvora-sim over the same worlds and compares every
# byte they write: the statistics CSV and the saved world files, for seeds
# 1, 2, 3, 7 and 11, fed and cleaned on a schedule. The wall clock a new
# world takes as its start is pinned by a small preloaded time(), so two
# runs made at different moments write the same files.
#   scripts/equivalence.sh OLD/kelvora-sim NEW/kelvora-sim [FRAMES]
# Exit status 0 when every file is the same, 1 when one differs.
set -e
[ $# -ge 2 ] || { echo "usage: scripts/equivalence.sh OLD-SIM NEW-SIM [FRAMES]" >&2; exit 2; }
old=$(realpath "$1"); new=$(realpath "$2"); frames=${3:-30000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/pin.c" <<'C'
#include <time.h>
time_t time(time_t* t) { if (t) *t = 1800000000; return 1800000000; }
C
cc -shared -fPIC -o "$work/pin.so" "$work/pin.c"
status=0
for seed in 1 2 3 7 11; do
    for side in old new; do
        eval sim=\$$side
        mkdir -p "$work/$side/$seed"
        (cd "$work/$side/$seed" && LD_PRELOAD="$work/pin.so" "$sim" --seed "$seed" \
            --frames "$frames" --feed 0:60@4000 --feed 3:40@7000 --clean 9000 \
            --csv stats.csv --every 500 --save world >/dev/null 2>&1)
    done
    if diff -r "$work/old/$seed" "$work/new/$seed" >/dev/null; then
        echo "seed $seed: the same ($(ls "$work/new/$seed" | wc -l) files)"
    else
        echo "seed $seed: DIFFERENT"; diff -rq "$work/old/$seed" "$work/new/$seed" || true
        status=1
    fi
done
exit $status
