#!/usr/bin/env bash
# Installs into a temporary prefix and checks what a school's machine gets: the files, the menu entry,
# the AppStream data, the manual pages and the versions; the user's own working folder made on the
# first start and never made again over a pupil's changes, one for each user; a class folder that
# cannot be written; every command of the teacher's guide; and that nothing is written under the prefix.
#
# Usage: install_test.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build=$1
source=$2
version=$3

tmp=$(mktemp -d "${TMPDIR:-/tmp}/kuzbrik-install-XXXXXX")
chmod 755 "$tmp" # an ordinary user must reach the prefix when the test runs as root
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >/dev/null
snapshot() { (cd "$prefix" && find . -printf '%p %s %m %T@\n' | sort); }
snapshot >"$tmp/prefix-before"

# --- The installed tree ---------------------------------------------------------------------------
for file in bin/kuzbrik bin/kuzbrik-cli libexec/kuzbrik/kuzbrik-render \
    share/applications/ru.kuzbrik.Kuzbrik.desktop share/metainfo/ru.kuzbrik.Kuzbrik.metainfo.xml \
    share/man/man1/kuzbrik.1.gz share/man/man1/kuzbrik-cli.1.gz \
    share/doc/kuzbrik/teacher-guide.md share/doc/kuzbrik/copyright share/doc/kuzbrik/changelog.gz; do
    [ -s "$prefix/$file" ] || fail "$file is not installed"
done
for size in 16 22 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/kuzbrik.png
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    [ "$(od -An -tx1 -j16 -N8 "$icon" 2>/dev/null | tr -d ' \n')" = "$(printf '%08x%08x' "$size" "$size")" ] ||
        fail "the ${size}x${size} icon is missing or not $size pixels square"
done
diff -r "$source/data" "$prefix/share/kuzbrik" >/dev/null || fail "share/kuzbrik differs from the bundled data/"
# Only kuzbrik-render, started for render, draws pictures; the other commands must not pay for Qt.
if ldd "$prefix/bin/kuzbrik-cli" | grep -i qt >/dev/null; then fail "kuzbrik-cli links Qt"; fi

desktop=$prefix/share/applications/ru.kuzbrik.Kuzbrik.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx 'Name=Кузябрик' "$desktop" || fail "the menu entry is not named Кузябрик"
grep -qx 'Categories=Education;ComputerScience;' "$desktop" || fail "the menu entry is not in Education"
grep -qx 'Icon=kuzbrik' "$desktop" || fail "the menu entry has not our icon"
appstreamcli validate --no-net "$prefix/share/metainfo/ru.kuzbrik.Kuzbrik.metainfo.xml" >"$tmp/appstream" 2>&1 ||
    { cat "$tmp/appstream"; fail "appstreamcli validate"; }

for page in kuzbrik kuzbrik-cli; do
    warnings=$(LC_ALL=C.UTF-8 man --warnings -l "$prefix/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man $page: $warnings"
done
# Every command kuzbrik-cli --help names, and every option kuzbrik --help names, is in its manual page.
cli_page=$(zcat "$prefix/share/man/man1/kuzbrik-cli.1.gz")
for command in $("$prefix/bin/kuzbrik-cli" --help | sed -n 's/^  \([a-z]\+\) .*/\1/p' | sort -u); do
    grep -q "^\.BR $command\b" <<<"$cli_page" || fail "the kuzbrik-cli manual page does not describe $command"
done
gui_page=$(zcat "$prefix/share/man/man1/kuzbrik.1.gz")
for option in $("$prefix/bin/kuzbrik" --help | sed -n 's/^  --\([a-z-]\+\).*/\1/p'); do
    grep -q -- "${option//-/\\\\-}" <<<"$gui_page" || fail "the kuzbrik manual page does not describe --$option"
done

# --- Versions and options -------------------------------------------------------------------------
[ "$("$prefix/bin/kuzbrik" --version)" = "kuzbrik $version" ] || fail "kuzbrik --version"
[ "$("$prefix/bin/kuzbrik-cli" --version)" = "kuzbrik-cli $version" ] || fail "kuzbrik-cli --version"
help=$("$prefix/bin/kuzbrik" --help)
for option in --data --set-data --reset-data --version --help; do
    grep -q -- "$option" <<<"$help" || fail "kuzbrik --help does not list $option"
done

# --- The working folder ---------------------------------------------------------------------------
# start_window HOME CONDITION COMMAND: runs the shell COMMAND (which starts the installed window program)
# as a user with home HOME, with the array run_as before it (to be another user) and the array extra_env
# added to its environment; waits until the shell CONDITION holds (30 s at most), lets the program run a
# moment longer and ends it. Its stderr is left in $tmp/stderr. Fails when the program ended by itself.
run_as=()
extra_env=()
start_window() {
    local home=$1 condition=$2 command=$3
    mkdir -p "$home"
    "${run_as[@]}" env -i HOME="$home" PATH="$prefix/bin:/usr/bin:/bin" QT_QPA_PLATFORM=offscreen \
        LANG=C.UTF-8 "${extra_env[@]}" bash -c "cd && exec $command" 2>"$tmp/stderr" &
    local pid=$! waited=0
    while ! eval "$condition" && [ $waited -lt 300 ] && kill -0 $pid 2>/dev/null; do
        sleep 0.1
        waited=$((waited + 1))
    done
    sleep 0.5
    if kill -0 $pid 2>/dev/null; then
        kill $pid
        wait $pid 2>/dev/null || true
    else
        wait $pid 2>/dev/null || true
        fail "$command ended by itself: $(cat "$tmp/stderr")"
    fi
    eval "$condition" || fail "$command: $condition did not come true"
}

# Two users, each with an own folder made from the task set; the second names XDG_DATA_HOME.
first=$tmp/home/first/.local/share/kuzbrik
second=$tmp/xdg-second/kuzbrik
start_window "$tmp/home/first" '[ -e "$first/kuzbrik.opt" ]' kuzbrik
extra_env=(XDG_DATA_HOME="$tmp/xdg-second")
start_window "$tmp/home/second" '[ -e "$second/kuzbrik.opt" ]' kuzbrik
extra_env=()
for folder in "$first" "$second"; do
    diff -r "$source/data" "$folder" >/dev/null || fail "$folder is not a copy of the task set"
done
[ ! -e "$tmp/home/second/.local/share/kuzbrik" ] || fail "XDG_DATA_HOME was not followed"

# The pupil changes the folder; the next start keeps it as the pupil left it.
printf '2\r\n100\r\n' >"$first/kuzbrik.opt"
rm "$first/programms/пример.prg"
printf 'начало\nконец\n' >"$first/programms/моя.prg"
start_window "$tmp/home/first" '[ $waited -ge 10 ]' kuzbrik
[ "$(cat "$first/kuzbrik.opt")" = $'2\r\n100\r' ] || fail "the options the pupil set were overwritten"
[ ! -e "$first/programms/пример.prg" ] || fail "a file the pupil deleted came back"
[ -e "$first/programms/моя.prg" ] || fail "the pupil's program is gone"

# A class folder its users may only read: one message naming the folder and why, and the program runs on.
# Root may write anywhere, so then the program runs as nobody.
class=$tmp/класс-только-чтение
cp -r "$source/data" "$class"
chmod -R a+rX,a-w "$class"
[ "$(id -u)" -ne 0 ] || run_as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
mkdir -p "$tmp/home/pupil"
chmod 777 "$tmp/home/pupil"
start_window "$tmp/home/pupil" 'grep -q "нельзя записывать" "$tmp/stderr"' "kuzbrik --data '$class'"
run_as=()
[ "$(grep -c 'нельзя записывать' "$tmp/stderr")" = 1 ] &&
    grep -q "^kuzbrik: Среда работает только для чтения: в папку $class нельзя записывать: нет прав на запись\." \
        "$tmp/stderr" || fail "no one clear message about the read-only folder: $(cat "$tmp/stderr")"

# --- The teacher's guide --------------------------------------------------------------------------
# Every ```sh block of the installed guide runs in the teacher's home; a ```text block right after it is
# the output it must print. A block that starts the window (kuzbrik --data) must keep it open.
teacher=$tmp/home/teacher
start_window "$teacher" '[ -e "$teacher/.local/share/kuzbrik/kuzbrik.opt" ]' kuzbrik
# What the guide's examples assume: the pupils' programs handed in, and a password the teacher has set
# in the window.
handed=$teacher/сданные
mkdir -p "$handed"
cp "$source/tests/solutions/Лесенка.prg" "$handed/иванов.prg"
printf 'начало\n  повторить 3 раз\n    вверх 1\n    вправо 1\n  кц\nконец\n' >"$handed/петров.prg"
: >"$handed/пустой.prg"
printf 'начало\n  прыгнуть 3\nконец\n' >"$handed/сидоров.prg"
printf 'начало\n  вправо 3\nконец\n' >"$handed/смирнов.prg"
echo '$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHRzYWx0$aGFzaGhhc2hoYXNoaGFzaGhhc2g' \
    >"$teacher/.local/share/kuzbrik/podskazki/3-2-1.pds"

guide_blocks=0
# What a reader of the guide sees: the CSV ends its lines with CR LF and starts with a byte order mark,
# which a terminal does not show and the guide does not write.
printed() {
    local text=${1//$'\r'/}
    printf '%s\n' "${text//$'\xEF\xBB\xBF'/}"
}
run_block() {
    local block=$1 expected=$2 output
    guide_blocks=$((guide_blocks + 1))
    if [[ $block == "kuzbrik --data "* ]]; then
        start_window "$teacher" '[ $waited -ge 20 ]' "$block"
        return
    fi
    if ! output=$(cd "$teacher" && env -i HOME="$teacher" PATH="$prefix/bin:/usr/bin:/bin" \
        QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 bash -euo pipefail -c "$block" 2>&1); then
        fail "the guide's commands failed:"$'\n'"$block$output"
    elif [ -n "$expected" ] && [ "$(printed "$output")" != "${expected%$'\n'}" ]; then
        fail "the guide's commands:"$'\n'"$block"$'\n'"printed:"$'\n'"$output"$'\n'"the guide says:"$'\n'"$expected"
    fi
}

mode= block= expected= pending=
while IFS= read -r line; do
    case $mode in
    sh)
        if [ "$line" = '```' ]; then mode= pending=1; else block+=$line$'\n'; fi
        ;;
    text)
        if [ "$line" = '```' ]; then
            run_block "$block" "$expected"
            mode= pending=
        else
            expected+=$line$'\n'
        fi
        ;;
    *)
        if [ -n "$pending" ] && [ "$line" = '```text' ]; then
            mode=text expected=
        elif [ -n "$pending" ] && [ -n "$line" ]; then
            run_block "$block" ""
            pending=
        fi
        if [ "$line" = '```sh' ]; then
            mode=sh block=
        fi
        ;;
    esac
done <"$prefix/share/doc/kuzbrik/teacher-guide.md"
[ -z "$pending" ] || run_block "$block" ""
[ "$guide_blocks" -ge 10 ] || fail "only $guide_blocks command blocks found in the guide"
[ -s "$teacher/горка.png" ] || fail "the guide's render drew nothing"

# --- Nothing was written under the prefix ---------------------------------------------------------
snapshot >"$tmp/prefix-after"
diff "$tmp/prefix-before" "$tmp/prefix-after" || fail "files under the install prefix changed"

if [ $failures -ne 0 ]; then
    echo "$failures checks failed" >&2
    exit 1
fi
echo "install tree, working folders, read-only folder and $guide_blocks blocks of the guide: all good"
