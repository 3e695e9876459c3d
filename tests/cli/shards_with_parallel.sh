#!/usr/bin/env bash
# A table made in shards by GNU parallel, as a district's batch would make it: kuzbrik-cli class
# report and grade, each run as shards 1..3 side by side, and the shards concatenated in order must be
# the unsharded table byte for byte. Without GNU parallel the test fails: scripts/install-deps.sh
# installs it.
#
# Usage: shards_with_parallel.sh KUZBRIK_CLI SOURCE_DIR
set -euo pipefail
cli=$1
source=$2

if ! command -v parallel >/dev/null; then
    echo "FAIL: GNU parallel is missing; scripts/install-deps.sh installs it" >&2
    exit 1
fi

tmp=$(mktemp -d "${TMPDIR:-/tmp}/kuzbrik-shards-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A class of three tasks and seven pupils: solutions, programs that do nothing, one that does not
# translate, one that solves one of the two lights, and a pupil who handed in nothing.
"$cli" class init "$tmp/class" --data "$source/data" --tasks Лесенка,Светофор,Ягоды --title "5 Б" >/dev/null
printf 'начало\nконец\n' >"$tmp/nothing.prg"
printf 'начало\nпрыгнуть\nконец\n' >"$tmp/broken.prg"
printf 'начало\nвправо 1\nвверх 1\nвлево 3\nконец\n' >"$tmp/red.prg"
hand_in() { # PUPIL TASK PROGRAM
    "$cli" class hand-in "$tmp/class" --pupil "$1" --name "Ученик $1" --task "$2" "$3" >/dev/null
}
for pupil in anna boris vera gleb dasha egor; do
    hand_in "$pupil" Лесенка "$source/tests/solutions/Лесенка.prg"
done
hand_in boris Светофор "$tmp/red.prg"
hand_in vera Светофор "$source/tests/solutions/Светофор.prg"
hand_in gleb Ягоды "$tmp/broken.prg"
hand_in dasha Ягоды "$source/tests/solutions/Ягоды.prg"
hand_in egor Лесенка "$tmp/nothing.prg" # the newest hand-in counts
mkdir -p "$tmp/class/сдано/zhenya"

"$cli" class report "$tmp/class" --jobs 2 --out "$tmp/whole.csv" >/dev/null
[ "$(grep -c . "$tmp/whole.csv")" -eq 8 ] || fail "the class table has not a header and 7 pupils: $(cat "$tmp/whole.csv")"
# The line a teacher's guide gives: the shards' tables, kept in order, on standard output.
parallel --will-cite --keep-order --jobs 3 "$cli" class report "$tmp/class" --jobs 1 --shard {}/3 \
    ::: 1 2 3 >"$tmp/joined.csv" 2>"$tmp/parallel.log" || fail "a shard failed: $(cat "$tmp/parallel.log")"
cmp "$tmp/whole.csv" "$tmp/joined.csv" || fail "the class report's shards do not make the whole table"

# grade: the same programs as files of a pupils' folder, each shard into a file of its own.
mkdir "$tmp/pupils"
for name in Аня Боря Вера Глеб Даша Егор Женя Зина; do
    cp "$source/tests/solutions/Светофор.prg" "$tmp/pupils/$name.prg"
done
cp "$tmp/red.prg" "$tmp/pupils/Боря.prg"
cp "$tmp/broken.prg" "$tmp/pupils/Глеб.prg"
"$cli" grade --data "$source/data" --task Светофор --jobs 1 --out "$tmp/grade.csv" "$tmp/pupils" >/dev/null
parallel --will-cite --jobs 3 "$cli" grade --data "$source/data" --task Светофор --jobs 1 --shard {}/3 \
    --out "$tmp/grade-{}.csv" "$tmp/pupils" ::: 1 2 3 >/dev/null 2>"$tmp/parallel.log" ||
    fail "a grade shard failed: $(cat "$tmp/parallel.log")"
cat "$tmp/grade-1.csv" "$tmp/grade-2.csv" "$tmp/grade-3.csv" | cmp "$tmp/grade.csv" - ||
    fail "the grade's shards do not make the whole table"
# Only the first shard starts with the byte order mark and the header.
[ "$(head -c 3 "$tmp/grade-2.csv" | od -An -tx1 | tr -d ' \n')" != efbbbf ] || fail "shard 2 has a header"

echo "3 shards of the class report and of grade make the whole tables"
