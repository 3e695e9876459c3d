#!/bin/bash
# Thirty pupils hand in twenty times each into one class folder, all at once, while a killer sends
# kill -9 to hand-ins in progress (a killed pupil hands in again). Afterwards every hand-in reported as
# written is there and whole, each lies in its own pupil's folder, and a pupil's folder holds no more
# hand-ins than were reported plus those killed after their file was in place.
# Usage: concurrent_hand_in.sh KUZBRIK_CLI READ_HAND_INS SOURCE_DIR
set -u
cli=$1
reader=$2
source_dir=$3
pupils=${PUPILS:-30}
rounds=${ROUNDS:-20}
task=Лесенка
program=$source_dir/tests/solutions/$task.prg

work=$(mktemp -d)
cleanup() {
    [ -n "${killer:-}" ] && kill "$killer" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_STATE_HOME=$work/state
class=$work/класс
mkdir -p "$work/log" "$work/pids"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$cli" class init "$class" --data "$source_dir/data" --tasks "$task" >/dev/null || fail "class init"

# One pupil: each round hands in until a hand-in is not killed. Paths reported go to LOGIN.ok, kills
# to LOGIN.killed, anything else to errors.
pupil_loop() {
    local login=pupil$1 round rc out path
    for ((round = 1; round <= rounds; round++)); do
        while :; do
            out=$work/log/$login.out
            "$cli" class hand-in "$class" --task "$task" --pupil "$login" "$program" >"$out" 2>"$work/log/$login.err" &
            echo $! >"$work/pids/$login"
            wait $!
            rc=$?
            if [ $rc -eq 0 ]; then
                read -r path <"$out"
                echo "$path" >>"$work/log/$login.ok"
                break
            elif [ $rc -eq 137 ]; then
                echo killed >>"$work/log/$login.killed"
            else
                echo "$login round $round: exit $rc: $(cat "$work/log/$login.err")" >>"$work/errors"
                break
            fi
        done
    done
}

# Now and then kills the hand-in of a few pupils, each with a chance of one in four; only a kuzbrik-cli,
# never a process that took over the id of one that ended.
killer_loop() {
    local file pid comm
    while :; do
        for file in "$work"/pids/pupil*; do
            [ -e "$file" ] || continue
            ((RANDOM % 4 == 0)) || continue
            read -r pid 2>/dev/null <"$file" || continue
            read -r comm 2>/dev/null <"/proc/$pid/comm" || continue
            [ "$comm" = kuzbrik-cli ] && kill -9 "$pid" 2>/dev/null
        done
        sleep 0.02
    done
}

start=$SECONDS
killer_loop &
killer=$!
loops=()
for ((p = 1; p <= pupils; p++)); do
    pupil_loop $p 2>/dev/null & # the shell's "Killed" notes are expected
    loops+=($!)
done
wait "${loops[@]}"
kill "$killer" 2>/dev/null
wait "$killer" 2>/dev/null
killer=

[ -s "$work/errors" ] && fail "hand-ins failed: $(head -n 5 "$work/errors")"

counts=$("$reader" "$class") || fail "damaged hand-ins or progress copies"
total_killed=0
for ((p = 1; p <= pupils; p++)); do
    login=pupil$p
    ok=0 killed=0
    [ -f "$work/log/$login.ok" ] && ok=$(wc -l <"$work/log/$login.ok")
    [ -f "$work/log/$login.killed" ] && killed=$(wc -l <"$work/log/$login.killed")
    total_killed=$((total_killed + killed))
    [ "$ok" -eq "$rounds" ] || fail "$login: $ok hand-ins reported, not $rounds"
    while read -r path; do
        case $path in
        "$class/сдано/$login/"*) ;;
        *) fail "$login: hand-in outside its folder: $path" ;;
        esac
        [ -f "$path" ] || fail "$login: reported hand-in is missing: $path"
    done <"$work/log/$login.ok"
    found=$(echo "$counts" | awk -v l="$login" '$1 == l { print $2 }')
    [ -n "$found" ] || fail "$login: no folder"
    if [ "$found" -lt "$ok" ] || [ "$found" -gt $((ok + killed)) ]; then
        fail "$login: $found hand-ins, $ok reported and $killed killed"
    fi
done
folders=$(echo "$counts" | wc -l)
[ "$folders" -eq "$pupils" ] || fail "$folders pupils' folders, not $pupils"
stray=$(find "$class/сдано" -mindepth 1 -maxdepth 1 ! -type d | wc -l)
[ "$stray" -eq 0 ] || fail "files beside the pupils' folders"
temporaries=$(find "$class/сдано" -name '.*' -type f | wc -l)
echo "$((pupils * rounds)) hand-ins of $pupils pupils, $total_killed killed, $temporaries temporaries of killed" \
    "writes left, $((SECONDS - start)) s"
