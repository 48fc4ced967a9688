#!/bin/sh
# Installs what is missing, checks the layers, builds, and runs every test:
# under AddressSanitizer and UndefinedBehaviorSanitizer, each fuzz target for
# its fixed runs, and the plain build with the end-to-end tests.
#   scripts/test.sh         all of that
#   scripts/test.sh quick   the layers, then the plain build and its unit tests
#                           only (no end-to-end, no sanitizers, no fuzzing),
#                           for a check before a commit
# Every build treats warnings as errors. JOBS sets how many jobs a build and
# ctest run at once (all cores by default).
set -e
cd "$(dirname "$0")/.."
case "${1:-all}" in
    all | quick) ;;
    *) echo "usage: scripts/test.sh [quick]" >&2; exit 2 ;;
esac
scripts/deps.sh test
sh scripts/check_layers.sh
JOBS=${JOBS:-$(nproc)}
export JOBS
if [ "$1" = "quick" ]; then
    scripts/build.sh build -DKELVORA_WERROR=ON
    cd build && ctest --output-on-failure -j "$JOBS" -E '^e2e_'
    exit
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Leaks inside system libraries that we cannot free, listed one by one.
export LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp"
scripts/build.sh build-sanitize -DKELVORA_WERROR=ON -DKELVORA_SANITIZE=ON -DKELVORA_BENCH=ON -DCMAKE_BUILD_TYPE=Debug
# The end-to-end tests run here too: the real program, sanitized, must start,
# draw and end cleanly on SIGTERM. The soaks run a tenth of their frames here.
(cd build-sanitize && ctest --output-on-failure -j "$JOBS")
sh scripts/fuzz.sh build

# The fuzz targets' fixed runs, one process each, go on behind the plain
# build and its tests at a lower priority, on the cores those leave idle (the
# end-to-end tests mostly wait on the program, a build's last links run one
# by one). Their report comes at the end; stopping this script stops them.
FUZZ_LOG=$(mktemp)
setsid nice -n 5 sh scripts/fuzz.sh all > "$FUZZ_LOG" 2>&1 &
FUZZ=$!
stop_fuzz() {
    [ -z "$FUZZ" ] || kill -- "-$FUZZ" 2>/dev/null || true
    rm -f "$FUZZ_LOG"
}
trap stop_fuzz EXIT
trap 'exit 130' INT TERM

scripts/build.sh build -DKELVORA_WERROR=ON
(cd build && ctest --output-on-failure -j "$JOBS")

fuzzed=0
wait "$FUZZ" || fuzzed=$?
FUZZ=""
cat "$FUZZ_LOG"
exit $fuzzed
