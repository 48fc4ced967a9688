#!/bin/sh
# Draws the same frames with two builds of kelvora_snapshot and compares the
# pictures byte for byte: the tank fed and grown, the food list browsing and
# composing, the creature list, a creature's page, the profile page and the
# editor, over three seeds.
#   scripts/same_pictures.sh OLD/kelvora_snapshot NEW/kelvora_snapshot
# Exit status 0 when every picture is the same, 1 when one differs.
set -e
[ $# -eq 2 ] || { echo "usage: scripts/same_pictures.sh OLD-SNAPSHOT NEW-SNAPSHOT" >&2; exit 2; }
old=$(realpath "$1"); new=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
n=0
for seed in 1 5 9; do
    for args in "300 60 400 0 $seed" "300 40 300 3 $seed 240" "300 60 400 0 $seed 0 3" \
                "300 60 400 0 $seed 0 3 5" "300 60 400 0 $seed 0 1" "300 60 400 0 $seed 0 2" \
                "300 60 400 0 $seed 0 6" "300 60 400 0 $seed 30 5"; do
        n=$((n + 1))
        # shellcheck disable=SC2086
        "$old" "$work/old$n.png" $args >/dev/null 2>&1
        # shellcheck disable=SC2086
        "$new" "$work/new$n.png" $args >/dev/null 2>&1
        if ! cmp -s "$work/old$n.png" "$work/new$n.png"; then
            echo "DIFFERENT: kelvora_snapshot OUT.png $args"
            status=1
        fi
    done
done
[ $status -eq 0 ] && echo "all $n pictures the same"
exit $status
