#!/bin/sh
# Fails when a library calls a function (or uses a variable) that only a
# layer above it defines. A program links every layer at once, so such a call
# links there; this looks at each layer's library alone: a symbol it leaves
# undefined must come from itself, a layer below it, or outside the project.
# Usage: check_layer_links.sh LAYER=FILE[:FILE...] ...
#   each LAYER one of the names below, each FILE a static library or object.
# The layers and what each may use, as the includes (scripts/check_layers.sh):
# graph is the population graph, the one drawing of the views that the batch
# runner links; sound stands on the platform alone.
uses() {
    case "$1" in
        platform) echo "platform" ;;
        gfx) echo "gfx platform" ;;
        sound) echo "sound platform" ;;
        sim) echo "sim sound gfx platform" ;;
        files) echo "files sim sound gfx platform" ;;
        graph) echo "graph files sim sound gfx platform" ;;
        views) echo "views graph files sim sound gfx platform" ;;
        batch) echo "batch graph files sim sound gfx platform" ;;
        app) echo "app views graph files sim sound gfx platform" ;;
        *) return 1 ;;
    esac
}
[ $# -gt 0 ] || { echo "usage: $0 LAYER=FILE[:FILE...] ..." >&2; exit 2; }
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
layers=""
for group in "$@"; do
    name=${group%%=*}
    files=${group#*=}
    uses "$name" > /dev/null || { echo "check_layer_links: unknown layer $name" >&2; exit 2; }
    layers="$layers $name"
    : > "$WORK/$name.defined"
    : > "$WORK/$name.undefined"
    old_ifs=$IFS
    IFS=:
    for f in $files; do
        [ -f "$f" ] || { echo "check_layer_links: no file $f" >&2; exit 2; }
        nm -g --defined-only --format=posix "$f" | awk 'NF >= 2 { print $1 }' >> "$WORK/$name.defined" || exit 2
        nm -u --format=posix "$f" | awk 'NF >= 2 { print $1 }' >> "$WORK/$name.undefined" || exit 2
    done
    IFS=$old_ifs
    sort -u -o "$WORK/$name.defined" "$WORK/$name.defined"
    sort -u -o "$WORK/$name.undefined" "$WORK/$name.undefined"
done
bad=0
for name in $layers; do
    : > "$WORK/below"
    for lower in $(uses "$name"); do
        [ -f "$WORK/$lower.defined" ] && cat "$WORK/$lower.defined" >> "$WORK/below"
    done
    sort -u -o "$WORK/below" "$WORK/below"
    comm -23 "$WORK/$name.undefined" "$WORK/below" > "$WORK/missing"
    for upper in $layers; do
        case " $(uses "$name") " in *" $upper "*) continue ;; esac
        comm -12 "$WORK/missing" "$WORK/$upper.defined" > "$WORK/up"
        while read -r symbol; do
            echo "$name uses $(echo "$symbol" | c++filt), which only $upper defines"
            bad=1
        done < "$WORK/up"
    done
done
[ $bad -eq 0 ] && echo "layers: every library links only what is below it"
exit $bad
