#!/bin/sh
# Installs what is missing, builds, and starts the aquarium.
set -e
cd "$(dirname "$0")/.."
scripts/deps.sh build
scripts/build.sh build -DKELVORA_TESTS=OFF -DKELVORA_BENCH=OFF
exec build/kelvora
