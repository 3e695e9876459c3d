#!/usr/bin/env bash
# Starts the program on a copy of the bundled task set under Xvfb, with a session D-Bus of its own and
# the accessibility (AT-SPI) bus on it, and walks its accessible tree from outside with pyatspi.
# Usage: atspi_test.sh PROGRAM DATA_FOLDER. Fails (never skips) when something it needs is missing.
set -euo pipefail
program=$(realpath "$1")
data=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
# Debian's own interpreter: the pyatspi module is a Debian package, unknown to other Pythons on PATH.
python=/usr/bin/python3

fail() {
  echo "atspi_test: $*" >&2
  exit 1
}
for tool in dbus-run-session xvfb-run timeout; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || fail "the AT-SPI bus launcher is missing (package at-spi2-core)"
[ -x "$python" ] || fail "$python is missing"
"$python" -c 'import pyatspi' 2>/dev/null || fail "pyatspi is missing (package python3-pyatspi)"
[ -x "$program" ] || fail "the program $program is not built"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$data" "$work/data"
# The user's settings and folders in the throwaway folder, so that nothing of the real user's is read
# or changed.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state XDG_DATA_HOME=$work/share
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_STATE_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

cd "$work/data"
# Each walk has 40 seconds; the program is stopped by the walk itself, or with everything else when
# the time is up. The bus is started inside the X server, so that the accessibility bus and its
# registry, which the bus starts on demand, know the display and can press keys and buttons on it.
# A program that could not start (status 3) is tried once more on a new display.
for attempt in 1 2; do
  status=0
  timeout --kill-after=5 40 xvfb-run -a -s "-screen 0 1024x768x24" \
    dbus-run-session -- "$python" "$here/walk_tree.py" "$program" "$work/data" || status=$?
  if [ "$status" -ne 3 ]; then
    exit "$status"
  fi
  echo "atspi_test: the program did not start (attempt $attempt)" >&2
done
exit 1
