#!/bin/sh
# The start of the window beside a bare SDL2 window on the same private Xvfb:
# milliseconds from starting each program to the first map of its window,
# ROUNDS rounds (10 when not given) taken in turn, and the medians.
#   scripts/start_time.sh [KELVORA [ROUNDS]]
set -e
cd "$(dirname "$0")/.."
KELVORA=$(realpath "${1:-build/kelvora}")
ROUNDS=${2:-10}
. tests/e2e/xvfb.inc
TOOLS=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$TOOLS"' EXIT
cc -O2 -o "$TOOLS/first_map" bench/start/first_map.c -lX11
cc -O2 -o "$TOOLS/bare_window" bench/start/bare_window.c $(pkg-config --cflags --libs sdl2)
start_xvfb

# One start in a home of its own, so no settings or world of another run count.
measure() {
    home="$TOOLS/home"
    rm -rf "$home"
    mkdir -p "$home/run"
    chmod 700 "$home/run"
    HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" \
        "$TOOLS/first_map" "$@"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for i in $(seq "$ROUNDS"); do
    measure "$TOOLS/bare_window" >> "$TOOLS/bare"
    (unset SDL_AUDIODRIVER; measure "$KELVORA") >> "$TOOLS/plain"
    (SDL_AUDIODRIVER=dummy; export SDL_AUDIODRIVER; measure "$KELVORA") >> "$TOOLS/dummy"
done
bare=$(median < "$TOOLS/bare")
plain=$(median < "$TOOLS/plain")
dummy=$(median < "$TOOLS/dummy")
echo "first map, median of $ROUNDS (ms):"
echo "  bare SDL2 window             $bare"
echo "  kelvora                      $plain  ($(echo "$plain $bare" | awk '{ printf "%.2f", $1 / $2 }') x)"
echo "  kelvora, SDL_AUDIODRIVER=dummy $dummy  ($(echo "$dummy $bare" | awk '{ printf "%.2f", $1 / $2 }') x)"
