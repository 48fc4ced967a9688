#!/bin/sh
# Fails when a source file includes a header of a folder above its own.
# The layers, top to bottom: app, views, files, sim, sound, gfx, platform;
# the batch runner stands beside app and views, on files, and of the views
# it takes the population graph only; sound needs nothing of gfx and stands
# on the platform alone. A folder may include its own headers
# and those of any folder below it.
# Usage: check_layers.sh [ROOT]: the tree whose src/ to check (this one by
# default). Every file of src/ is read whatever its extension; an include is
# placed by where it leads, "x.h", "../views/x.h" and <views/x.h> alike.
ROOT=${1:-$(dirname "$0")/..}
cd "$ROOT" || exit 2
[ -d src ] || { echo "check_layers: no src/ in $ROOT" >&2; exit 2; }
allowed() {   # allowed FROM TO HEADER
    case "$1:$2" in
        app:app|app:views|app:files|app:sim|app:sound|app:gfx|app:platform) return 0 ;;
        batch:batch|batch:files|batch:sim|batch:sound|batch:gfx|batch:platform) return 0 ;;
        views:views|views:files|views:sim|views:sound|views:gfx|views:platform) return 0 ;;
        files:files|files:sim|files:sound|files:gfx|files:platform) return 0 ;;
        sim:sim|sim:sound|sim:gfx|sim:platform) return 0 ;;
        sound:sound|sound:platform) return 0 ;;
        gfx:gfx|gfx:platform) return 0 ;;
        platform:platform) return 0 ;;
    esac
    [ "$1:$3" = "batch:views/population_graph.h" ]
}
layer_of() {  # layer_of PATH-UNDER-SRC: its first folder, or nothing
    case "$1" in
        */*) echo "${1%%/*}" ;;
    esac
}
bad=0
list=$(mktemp)
trap 'rm -f "$list" "$list.files"' EXIT
find src -type f | sort > "$list.files"
while read -r file; do
    dir=${file%/*}
    from=$(layer_of "${file#src/}")
    [ -n "$from" ] || continue
    # line number and the included name, from "..." and <...> alike
    awk 'match($0, /^[ \t]*#[ \t]*include[ \t]*["<][^">]*[">]/) {
             name = substr($0, RSTART, RLENGTH); sub(/^[^"<]*["<]/, "", name); sub(/[">]$/, "", name)
             print NR, name
         }' "$file" > "$list"
    while read -r line name; do
        # Where the include leads: next to the file when that exists there
        # (or when it climbs out of the folder), else from src/.
        case "$name" in
            ../*|*/../*|./*|*/./*) under=$(realpath -m --relative-to=src "$dir/$name") ;;
            *) if [ -e "$dir/$name" ]; then under=${dir#src/}/$name; else under=$name; fi ;;
        esac
        case "$under" in
            ../*) continue ;;   # outside src/: not a layer
        esac
        to=$(layer_of "$under")
        [ -n "$to" ] && [ -d "src/$to" ] || continue   # a system or library header
        if ! allowed "$from" "$to" "$under"; then
            echo "$file:$line: $from includes $under, a layer above it"
            bad=1
        fi
    done < "$list"
done < "$list.files"
[ $bad -eq 0 ] && echo "layers: every include points down"
exit $bad
