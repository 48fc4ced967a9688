#!/bin/sh
# Builds the fuzz targets of tests/fuzz/ with clang (libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer) into build-fuzz/ and runs them:
#   sh scripts/fuzz.sh build          only build them
#   sh scripts/fuzz.sh all            every target for its fixed number of runs
#   sh scripts/fuzz.sh NAME SECONDS   one target for that long; what it learns
#                                     is kept in build-fuzz/corpus/NAME
# An input that fails is written to build-fuzz/findings/; make it a test.
set -e
cd "$(dirname "$0")/.."
scripts/deps.sh test
CC=clang CXX=clang++ scripts/build.sh build-fuzz -DKELVORA_FUZZ=ON -DKELVORA_WERROR=ON -DKELVORA_TESTS=OFF -DKELVORA_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo > build-fuzz.build.log || { cat build-fuzz.build.log; exit 1; }
[ "$1" = "build" ] && exit 0
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p build-fuzz/findings

# Runs of each target in the fixed run: about a minute each on the test machine.
# The file loaders' targets load into the program's own world and live what
# they take in for a few hundred frames, so they run far fewer inputs; the
# user's actions fork a fresh program for every save.
fixed_runs() {
    case "$1" in
        archive) echo 1500000 ;;
        wave) echo 240000 ;;
        dna) echo 4000 ;;
        environment) echo 3500 ;;
        tank) echo 4000 ;;
        index) echo 2500 ;;
        world) echo 3000 ;;
        stats_csv) echo 500000 ;;
        settings) echo 1000000 ;;
        line_editor) echo 1000000 ;;
        care) echo 1000000 ;;
        x_resources) echo 1000000 ;;
        sim_options) echo 2500000 ;;
        world_actions) echo 120 ;;
        *) echo "fuzz.sh: no fixed number of runs for $1" >&2; exit 1 ;;
    esac
}

fuzz() {
    name=$1
    shift
    build-fuzz/tests/fuzz/fuzz_$name -timeout=20 -artifact_prefix=build-fuzz/findings/$name- "$@"
}

if [ "$1" = "all" ]; then
    # The targets run side by side, each alone in its own process; their
    # output is kept apart and shown for the ones that fail. New inputs go to
    # a scratch folder, so every fixed run starts from the seeds alone and
    # runs the same way.
    logs=$(mktemp -d)
    pids=""
    for source in tests/fuzz/*.cpp; do
        name=$(basename "$source" .cpp)
        runs=$(fixed_runs "$name")
        mkdir "$logs/$name.corpus"
        echo "fuzz_$name: $runs runs"
        ( fuzz "$name" -runs="$runs" -seed=1 -print_final_stats=1 "$logs/$name.corpus" "tests/fuzz/corpus/$name" \
            > "$logs/$name.log" 2>&1 || touch "$logs/$name.failed" ) &
        pids="$pids $!"
    done
    wait $pids
    failed=0
    for source in tests/fuzz/*.cpp; do
        name=$(basename "$source" .cpp)
        if [ -e "$logs/$name.failed" ]; then
            echo "fuzz_$name FAILED:"
            tail -n 60 "$logs/$name.log"
            failed=1
        else
            echo "fuzz_$name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$logs/$name.log" | sed 's/.*: *//') runs, no finding"
        fi
    done
    rm -rf "$logs"
    exit $failed
elif [ $# -eq 2 ] && [ -f "tests/fuzz/$1.cpp" ]; then
    mkdir -p "build-fuzz/corpus/$1"
    fuzz "$1" -max_total_time="$2" -print_final_stats=1 "build-fuzz/corpus/$1" "tests/fuzz/corpus/$1"
else
    echo "usage: sh scripts/fuzz.sh build | all | NAME SECONDS (NAME one of: $(ls tests/fuzz/*.cpp | xargs -n1 basename | sed 's/\.cpp$//' | tr '\n' ' '))" >&2
    exit 1
fi
