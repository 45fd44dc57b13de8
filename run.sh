#!/usr/bin/env bash
# Builds Pellasto and starts it. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-deps.sh

build=${PELLASTO_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j "$(nproc)" --target pellasto
exec "$build/bin/pellasto" "$@"
