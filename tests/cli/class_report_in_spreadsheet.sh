#!/usr/bin/env bash
# The class report as a spreadsheet reads it: kuzbrik-cli class report writes the table of a class
# whose pupils typed names with commas, quotes, a formula and a tag, and LibreOffice Calc, without a
# window, opens the CSV as UTF-8 and the printable HTML page as a web page's table, and saves both
# again as CSV. Names, marks ("1 из 2", which no spreadsheet takes for a date) and the legend must come back letter for
# letter, and nothing a pupil typed may become markup of the page. Without LibreOffice the test
# fails: scripts/install-deps.sh installs it.
#
# Usage: class_report_in_spreadsheet.sh KUZBRIK_CLI SOURCE_DIR
set -euo pipefail
cli=$1
source=$2

if ! command -v soffice >/dev/null; then
    echo "FAIL: soffice is missing; scripts/install-deps.sh installs libreoffice-calc-nogui" >&2
    exit 1
fi

tmp=$(mktemp -d "${TMPDIR:-/tmp}/kuzbrik-class-spreadsheet-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$cli" class init "$tmp/class" --data "$source/data" --tasks Лесенка,Светофор --title "5 Б" >/dev/null
printf 'начало\nвправо 1\nвверх 1\nвлево 3\nконец\n' >"$tmp/red.prg"
"$cli" class hand-in "$tmp/class" --pupil anna --name 'Петрова, Аня "А"' --task Лесенка \
    "$source/tests/solutions/Лесенка.prg" >/dev/null
"$cli" class hand-in "$tmp/class" --pupil anna --name 'Петрова, Аня "А"' --task Светофор "$tmp/red.prg" >/dev/null
"$cli" class hand-in "$tmp/class" --pupil boris --name '=1+1' --task Светофор \
    "$source/tests/solutions/Светофор.prg" >/dev/null
"$cli" class hand-in "$tmp/class" --pupil vera --name '<script>alert(1)</script>' --task Лесенка "$tmp/red.prg" \
    >/dev/null

"$cli" class report "$tmp/class" --jobs 1 --out "$tmp/marks.csv" --html "$tmp/marks.html" >/dev/null
[ "$(head -c 3 "$tmp/marks.csv" | od -An -tx1 | tr -d ' \n')" = efbbbf ] ||
    fail "the table does not start with a UTF-8 byte order mark"

# The page: every pupil's name escaped, no markup of theirs, and as many closing tags as opening ones.
html=$tmp/marks.html
! grep -q '<script' "$html" || fail "a pupil's name became a script of the page"
grep -q '&lt;script&gt;alert(1)&lt;/script&gt; (vera)' "$html" || fail "vera's name is not on the page"
for tag in table tr svg div h3; do
    opened=$(grep -o "<$tag[ >]" "$html" | wc -l)
    closed=$(grep -o "</$tag>" "$html" | wc -l)
    [ "$opened" -eq "$closed" ] || fail "<$tag> opened $opened times, closed $closed times"
done
[ "$(grep -o '<svg' "$html" | wc -l)" -eq 2 ] || fail "the page has not a board for each of the 2 unsolved hand-ins"

# Calc's own profile in the temporary folder: nothing of the user's is read or written.
calc() { # FILE INPUT_FILTER OUTPUT_FOLDER
    if ! HOME=$tmp LC_ALL=C.UTF-8 timeout 240 soffice -env:UserInstallation="file://$tmp/profile" --headless \
        --infilter="$2" --convert-to "csv:Text - txt - csv (StarCalc):44,34,76" --outdir "$3" "$1" \
        >"$tmp/soffice.log" 2>&1; then
        cat "$tmp/soffice.log" >&2
        fail "LibreOffice could not open $1"
    fi
}
calc "$tmp/marks.csv" "Text - txt - csv (StarCalc):44,34,76" "$tmp/csv"
calc "$html" "HTML (StarCalc)" "$tmp/html"

expected='login,name,Лесенка,Светофор,solved
anna,"Петрова, Аня ""А""",1 из 1,1 из 2,1
boris,'"'"'=1+1,,2 из 2,1
vera,<script>alert(1)</script>,0 из 1,,0'
actual=$(tr -d '\r' <"$tmp/csv/marks.csv")
[ "$actual" = "$expected" ] || fail "the table as LibreOffice Calc read it:
$actual
expected:
$expected"

# The page's table of marks, then the legend, as Calc reads the page.
expected_page='Успеваемость: 5 Б,,,
Ученик,Лесенка,Светофор,Решено
"Петрова, Аня ""А"" (anna)",✓,1/2,1
'"'"'=1+1 (boris),·,✓,1
<script>alert(1)</script> (vera),✗,·,0
✓ решена на всех вариантах,,,'
actual=$(tr -d '\r' <"$tmp/html/marks.csv" | head -6)
[ "$actual" = "$expected_page" ] || fail "the page as LibreOffice Calc read it:
$actual
expected:
$expected_page"
echo "the class table and its page open in LibreOffice Calc with every letter in place"
