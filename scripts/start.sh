#!/usr/bin/env bash
# Installs what is missing, builds, and starts the environment on the bundled task set in data/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
dir="$root/build"
"$root/scripts/build.sh" "$dir"

if [ -x "$dir/ui/kuzbrik" ]; then
  cd "$root/data"
  exec "$dir/ui/kuzbrik" "$@"
fi

# Until the window exists: check the sample program, run it on the first task and draw the board.
cli="$dir/cli/kuzbrik-cli"
sample="$root/data/programms/пример.prg"
echo "== kuzbrik-cli check $sample"
"$cli" check "$sample" || true
task=$(ls "$root/data/usl" 2>/dev/null | grep -i '\.kzb$' | sort | head -n 1 || true)
if [ -n "$task" ] && "$cli" run --help >/dev/null 2>&1; then
  echo "== kuzbrik-cli run --board data/usl/$task --seed 1 $sample"
  "$cli" run --board "$root/data/usl/$task" --seed 1 "$sample" || true
  out="$root/build/board.png"
  if "$cli" render --data "$root/data" --task "${task%.*}" --seed 1 --out "$out"; then
    echo "== the board of ${task%.*} is drawn in $out"
  fi
fi
