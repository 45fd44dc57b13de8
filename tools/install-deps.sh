#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Pellasto need.
# Only runs apt-get when something is missing.
set -euo pipefail

build_pkgs=(cmake ninja-build g++ ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-mysql libqt6printsupport6
  libcurl4-openssl-dev libzip-dev libpugixml-dev libxlsxwriter-dev libgmime-3.0-dev libqpdf-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation xdg-utils)
test_pkgs=(xvfb xauth poppler-utils mariadb-server mariadb-client
  python3 python3-pyftpdlib python3-aiosmtpd openssl)

want=("${build_pkgs[@]}")
[[ "${1:-}" == "--test" ]] && want+=("${test_pkgs[@]}")

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  SUDO=""; [[ $(id -u) -ne 0 ]] && SUDO=sudo
  $SUDO apt-get update -qq
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
