#!/usr/bin/env bash
# The grade table as a spreadsheet reads it: kuzbrik-cli grade writes a class with Cyrillic file names
# (one of them made on Windows, in Windows-1251) and LibreOffice Calc, without a window, opens the table
# as UTF-8 and saves it again. The names and messages must come back letter for letter, the byte order
# mark must be taken as a mark (not as part of the first cell), and a name that looks like a formula
# must stay text. Without LibreOffice the test fails: scripts/install-deps.sh installs it.
#
# Usage: grade_in_spreadsheet.sh KUZBRIK_CLI SOURCE_DIR
set -euo pipefail
cli=$1
source=$2

if ! command -v soffice >/dev/null; then
    echo "FAIL: soffice is missing; scripts/install-deps.sh installs libreoffice-calc-nogui" >&2
    exit 1
fi

tmp=$(mktemp -d "${TMPDIR:-/tmp}/kuzbrik-spreadsheet-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/class"
cp "$source/tests/solutions/Лесенка.prg" "$tmp/class/иванов.prg"
printf 'начало\nконец\n' >"$tmp/class/$(printf '\xcf\xe5\xf2\xf0\xee\xe2').prg" # «Петров» in Windows-1251
printf 'начало\nконец\n' >"$tmp/class/=сумма(1).prg"
printf 'начало\nпрыгнуть\nконец\n' >"$tmp/class/-Сидоров.prg"

"$cli" grade --data "$source/data" --task Лесенка --jobs 1 --out "$tmp/marks.csv" "$tmp/class" >/dev/null
if [ "$(head -c 3 "$tmp/marks.csv" | od -An -tx1 | tr -d ' \n')" != efbbbf ]; then
    echo "FAIL: the table does not start with a UTF-8 byte order mark" >&2
    exit 1
fi

# Calc's own profile in the temporary folder: nothing of the user's is read or written.
if ! HOME=$tmp LC_ALL=C.UTF-8 timeout 240 soffice -env:UserInstallation="file://$tmp/profile" --headless \
    --infilter="Text - txt - csv (StarCalc):44,34,76" \
    --convert-to "csv:Text - txt - csv (StarCalc):44,34,76" --outdir "$tmp/out" "$tmp/marks.csv" \
    >"$tmp/soffice.log" 2>&1; then
    echo "FAIL: LibreOffice could not open the table:" >&2
    cat "$tmp/soffice.log" >&2
    exit 1
fi

expected="file,translates,passed,total,first_failing,message
'-Сидоров.prg,no,0,1,1,Ошибка в строке 2: Неизвестная команда
'=сумма(1).prg,yes,0,1,1,Кузябрик должен стоять на клетке h8
Петров.prg,yes,0,1,1,Кузябрик должен стоять на клетке h8
иванов.prg,yes,1,1,,"
actual=$(tr -d '\r' <"$tmp/out/marks.csv" 2>/dev/null || true)
if [ "$actual" != "$expected" ]; then
    echo "FAIL: the table as LibreOffice Calc read it:" >&2
    echo "$actual" >&2
    echo "expected:" >&2
    echo "$expected" >&2
    exit 1
fi
echo "the table opens in LibreOffice Calc with every letter in place"
