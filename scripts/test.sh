#!/bin/sh
# Installs what is missing, checks the layers, builds, and runs every test:
# under AddressSanitizer and UndefinedBehaviorSanitizer, each fuzz target for
# its fixed runs, and the plain build with the end-to-end tests.
#   scripts/test.sh         all of that
#   scripts/test.sh quick   the layers, then the plain build and its unit tests
#                           only (no end-to-end, no day of care, no
#                           sanitizers, no fuzzing), for a check before a commit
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
    cd build && ctest --output-on-failure -j "$JOBS" -E '^(e2e_|sim_care_day_)'
    exit
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Leaks inside system libraries that we cannot free, listed one by one.
export LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp"

# Long runs that need no core of their own at every moment go on behind the
# builds and the tests, each in a process group of its own at a lower
# priority, on the cores those leave idle (the end-to-end tests mostly wait
# on the program, a build's last links run one by one). Their reports come
# at the end; stopping this script stops them.
BEHIND=$(mktemp -d)
GROUPS_BEHIND=""
stop_behind() {
    for group in $GROUPS_BEHIND; do kill -- "-$group" 2>/dev/null || true; done
    rm -rf "$BEHIND"
}
trap stop_behind EXIT
trap 'exit 130' INT TERM
# behind NAME NICENESS COMMAND...: starts COMMAND, its output kept for NAME.
behind() {
    name=$1 niceness=$2
    shift 2
    setsid nice -n "$niceness" "$@" > "$BEHIND/$name.log" 2>&1 &
    echo "$!" > "$BEHIND/$name.pid"
    GROUPS_BEHIND="$GROUPS_BEHIND $!"
}
# report NAME: waits for NAME, shows its output; false when it failed.
report() {
    status=0
    wait "$(cat "$BEHIND/$1.pid")" || status=$?
    cat "$BEHIND/$1.log"
    [ "$status" -eq 0 ] || echo "$1 FAILED (exit status $status)"
    return "$status"
}

# The plain build comes first: the longest test, a whole day of automatic
# care in kelvora-sim, runs from it as four quarters of one core each, some
# minutes long, behind everything that follows.
scripts/build.sh build -DKELVORA_WERROR=ON
QUARTERS="0 1 2 3"
for quarter in $QUARTERS; do
    behind "sim_care_day_quarter_$quarter" 5 sh tests/batch/care_keeps_a_population.sh build/kelvora-sim quarter "$quarter"
done
sh scripts/fuzz.sh build
# The fuzz targets' fixed runs, one process each.
behind fuzz 10 sh scripts/fuzz.sh all

scripts/build.sh build-sanitize -DKELVORA_WERROR=ON -DKELVORA_SANITIZE=ON -DKELVORA_BENCH=ON -DCMAKE_BUILD_TYPE=Debug
# The end-to-end tests run here too: the real program, sanitized, must start,
# draw and end cleanly on SIGTERM. The soaks run a tenth of their frames here.
(cd build-sanitize && ctest --output-on-failure -j "$JOBS")
(cd build && ctest --output-on-failure -j "$JOBS" -E '^sim_care_day_quarter_')

failed=0
for quarter in $QUARTERS; do
    report "sim_care_day_quarter_$quarter" || failed=1
done
report fuzz || failed=1
exit $failed
