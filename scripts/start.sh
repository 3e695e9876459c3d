#!/usr/bin/env bash
# Installs what is missing, builds, and starts the environment on the bundled task set in data/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
dir="$root/build"
"$root/scripts/build.sh" "$dir"

cd "$root/data"
exec "$dir/ui/kuzbrik" "$@"
