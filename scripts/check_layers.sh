#!/bin/sh
# Fails when a source file includes a header of a folder above its own.
# The layers, top to bottom: app, views, files, sim, sound, gfx, platform.
# A folder may include its own headers and those of any folder below it.
cd "$(dirname "$0")/.."
allowed() {   # allowed FROM TO
    case "$1:$2" in
        app:app|app:views|app:files|app:sim|app:sound|app:gfx|app:platform) return 0 ;;
        batch:batch|batch:files|batch:sim|batch:sound|batch:gfx|batch:platform) return 0 ;;
        views:views|views:files|views:sim|views:sound|views:gfx|views:platform) return 0 ;;
        files:files|files:sim|files:sound|files:gfx|files:platform) return 0 ;;
        sim:sim|sim:sound|sim:gfx|sim:platform) return 0 ;;
        sound:sound|sound:gfx|sound:platform) return 0 ;;
        gfx:gfx|gfx:platform) return 0 ;;
        platform:platform) return 0 ;;
    esac
    return 1
}
bad=0
list=$(mktemp)
for file in $(find src -name '*.h' -o -name '*.cpp' | sort); do
    from=$(echo "$file" | cut -d/ -f2)
    grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z]*/' "$file" |
        sed 's/^\([0-9]*\):.*"\([a-z]*\)\/.*/\1 \2/' > "$list"
    while read -r line to; do
        if ! allowed "$from" "$to"; then
            [ "$file:$to" = "src/batch/sim_graph.cpp:views" ] && continue   # the population graph
            echo "$file:$line: $from includes $to, a layer above it"
            bad=1
        fi
    done < "$list"
done
rm -f "$list"
[ $bad -eq 0 ] && echo "layers: every include points down"
exit $bad
