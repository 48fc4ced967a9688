#!/bin/sh
# The include checker on a copy of src/: the copy as it is passes; each
# planted include that points up fails and is named, whatever its spelling or
# file kind; each planted include that points down still passes.
# Usage: check_layers_test.sh SOURCE-ROOT
SOURCE=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cp -r "$SOURCE/src" "$WORK/src"
CHECK="$SOURCE/scripts/check_layers.sh"
failed=0
if ! sh "$CHECK" "$WORK" > "$WORK/out"; then
    echo "FAIL: the unchanged tree is refused:"; cat "$WORK/out"; failed=1
fi
# expected result | planted file | its include line
while IFS='|' read -r expect file line; do
    printf '%s\n' "$line" > "$WORK/$file"
    sh "$CHECK" "$WORK" > "$WORK/out" 2>&1
    rc=$?
    case "$expect" in
        refused) if [ $rc -eq 0 ] || ! grep -q "^$file:1:" "$WORK/out"; then
                     echo "FAIL: $file with '$line' was not refused:"; cat "$WORK/out"; failed=1
                 fi ;;
        passed) if [ $rc -ne 0 ]; then
                    echo "FAIL: $file with '$line' was refused:"; cat "$WORK/out"; failed=1
                fi ;;
    esac
    rm -f "$WORK/$file"
done <<'CASES'
refused|src/gfx/planted.cpp|#include <views/view_state.h>
refused|src/files/planted.hpp|#include "../views/view_state.h"
refused|src/sim/planted.inc|  #  include "app/app_state.h"
refused|src/sound/planted.h|#include "sim/sim_state.h"
refused|src/sound/planted.cpp|#include "gfx/vexel.h"
refused|src/platform/headless/planted.cpp|#include "../../gfx/vexel.h"
refused|src/batch/planted.cpp|#include "views/tank_view.h"
refused|src/views/planted.cpp|#include "batch/sim_run.h"
refused|src/gfx/planted.cpp|#include "views/no_such_header.h"
passed|src/views/planted.cpp|#include "../sim/sim_state.h"
passed|src/sound/planted.cpp|#include "platform/vexel_error.h"
passed|src/batch/planted.cpp|#include "views/population_graph.h"
passed|src/gfx/planted.hpp|#include "vexel.h"
passed|src/gfx/planted.inc|#include <vector>
CASES
[ $failed -eq 0 ] && echo "check_layers: every case as expected"
exit $failed
