#!/bin/sh
# Configures and builds into build/ (or $1 with extra CMake arguments after it),
# with JOBS jobs at once (all cores by default).
set -e
cd "$(dirname "$0")/.."
DIR=${1:-build}
[ $# -gt 0 ] && shift
cmake -S . -B "$DIR" -G Ninja "$@" > "$DIR.configure.log" 2>&1 || { cat "$DIR.configure.log"; exit 1; }
cmake --build "$DIR" -j "${JOBS:-$(nproc)}"
