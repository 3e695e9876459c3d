#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need (LibreOffice Calc without
# its window opens the grade and class tables in tests, GNU parallel runs the shards of a table, and
# Qt SVG draws the class report's boards in a test; the session bus, the accessibility bus and pyatspi
# let a test walk the running program's accessible tree as a screen reader does).
# Only what is missing is installed; safe to run again.
set -euo pipefail

packages=(
  cmake g++ clang clang-format make pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n
  libturbojpeg0-dev libjpeg-dev libsodium-dev
  fonts-liberation
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  desktop-file-utils appstream man-db dpkg-dev file lintian
  libreoffice-calc-nogui
  qt6-svg-dev parallel
  dbus at-spi2-core python3-pyatspi
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
