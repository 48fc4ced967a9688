#!/bin/sh
# Writes the seeds of the file loaders' corpora that are worlds the program
# itself saved: a new world, one fed and lived for 2000 frames (particles,
# pellets, held food), one of 40 creatures with free sprite slots, and one
# whose creatures have all died. Give it the batch runner of a plain build:
#   sh tests/fuzz/make_seeds.sh build/kelvora-sim
set -e
sim=$(realpath "$1")
cd "$(dirname "$0")/corpus"
work=$(mktemp -d)
"$sim" --seed 7 --frames 0 --save "$work/new" > /dev/null
"$sim" --seed 3 --frames 2000 --feed 0:40@500 --feed 3:20@700 --save "$work/fed" > /dev/null
"$sim" --seed 5 --frames 30000 --feed 1:3@9000 --save "$work/forty" > /dev/null
"$sim" --seed 5 --frames 200000 --save "$work/died" > /dev/null
brk='
#-- next file --#
'
for w in new fed forty died; do
    t="$work/${w}_4_4_4"
    cp "$work/$w.qvr" "index/saved-$w.qvr"
    cp "$t.dna" "dna/saved-$w.dna"
    cp "$t.kvr" "tank/saved-$w.kvr"
    { cat "$t.env"; printf '%s' "$brk"; cat "$t.kvr"; } > "environment/saved-$w.env"
    { cat "$work/$w.qvr"; printf '%s' "$brk"; cat "$t.dna"; printf '%s' "$brk"; cat "$t.env"; printf '%s' "$brk"; cat "$t.kvr"; } > "world/saved-$w.world"
done
# A new world holds the same 50 creatures as the fed one's start: one is enough.
rm -f dna/saved-new.dna world/saved-new.world
rm -rf "$work"
