#!/bin/sh
# The link checker on the built libraries: they pass as they are; a planted
# object that calls up from gfx into the views, from the simulation into the
# files, or from sound into gfx, is refused and the call named; one that
# calls down passes.
# Usage: check_layer_links_test.sh SOURCE-ROOT C++-COMPILER LAYER=FILE[:FILE...] ...
SOURCE=$1
CXX=$2
shift 2
CHECK="$SOURCE/scripts/check_layer_links.sh"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failed=0
if ! sh "$CHECK" "$@" > "$WORK/out"; then
    echo "FAIL: the built libraries are refused:"; cat "$WORK/out"; failed=1
fi
# expected result | layer the object joins | the declaration | the call
while IFS='|' read -r expect layer declaration call; do
    printf '%s\nvoid Planted() { %s }\n' "$declaration" "$call" > "$WORK/planted.cpp"
    "$CXX" -c -o "$WORK/planted.o" "$WORK/planted.cpp" || { echo "FAIL: cannot compile $declaration"; failed=1; continue; }
    args=""
    for group in "$@"; do
        case "$group" in "$layer="*) group="$group:$WORK/planted.o" ;; esac
        args="$args $group"
    done
    # shellcheck disable=SC2086 # the groups hold no spaces
    sh "$CHECK" $args > "$WORK/out" 2>&1
    rc=$?
    case "$expect" in
        refused) if [ $rc -eq 0 ] || ! grep -q "^$layer uses " "$WORK/out"; then
                     echo "FAIL: $layer calling '$call' was not refused:"; cat "$WORK/out"; failed=1
                 fi ;;
        passed) if [ $rc -ne 0 ]; then
                    echo "FAIL: $layer calling '$call' was refused:"; cat "$WORK/out"; failed=1
                fi ;;
    esac
done <<'CASES'
refused|gfx|void ResetViewState();|ResetViewState();
refused|gfx|void BuildNewWorld();|BuildNewWorld();
refused|sim|int CountTanks();|CountTanks();
refused|sound|int VexelActivate(int);|VexelActivate(0);
refused|batch|struct VEXEL; void RunView(VEXEL*);|RunView(nullptr);
passed|sim|void ResetSimState();|ResetSimState();
passed|files|void ResetSimState();|ResetSimState();
passed|sound|void VexelError(int, const char*);|VexelError(0, nullptr);
CASES
[ $failed -eq 0 ] && echo "check_layer_links: every case as expected"
exit $failed
