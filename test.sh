#!/usr/bin/env bash
# Builds Pellasto and runs every test against real services (MariaDB, FTP, SMTP, POP3, HTTP).
# Exits with CTest's status.
set -uo pipefail
cd "$(dirname "$0")"

tools/install-deps.sh --test || exit 1

build=${PELLASTO_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja >/dev/null || exit 1
cmake --build "$build" -j "$(nproc)" || exit 1

export PELLASTO_SERVICES_DIR=${PELLASTO_SERVICES_DIR:-$(mktemp -d /tmp/pellasto-services.XXXXXX)}
trap 'server/services.sh stop; rm -rf "$PELLASTO_SERVICES_DIR"' EXIT
server/services.sh start || exit 1
# shellcheck disable=SC1091
source "$PELLASTO_SERVICES_DIR/env.sh"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 300
status=$?
exit $status
