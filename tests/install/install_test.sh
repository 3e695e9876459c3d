#!/usr/bin/env bash
# Installs into a temporary prefix and checks what a school's machine gets: the files, the menu entry,
# the AppStream data, the manual pages and the versions; the user's own working folder made on the
# first start and never made again over a pupil's changes, one for each user; a class folder that
# cannot be written; every command of the teacher's guide; a class folder made as the guide says and
# used by two pupils' accounts; and that nothing is written under the prefix.
#
# The guide's commands that need an administrator (sudo) and the pupils' accounts run only when the test
# runs as root (as in CI): it then makes the accounts the guide names and removes them, and their group,
# at the end. The guide's /srv/ is a folder of the test's own.
#
# Usage: install_test.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build=$1
source=$2
version=$3

tmp=$(mktemp -d "${TMPDIR:-/tmp}/kuzbrik-install-XXXXXX")
chmod 755 "$tmp" # an ordinary user must reach the prefix when the test runs as root
pupils=(ivanov petrova) # the pupils' accounts the guide names
class_group=klass5a
made_accounts=()
made_group=
made_teachers_group=
cleanup() {
    for account in "${made_accounts[@]}"; do userdel "$account" 2>/dev/null || true; done
    if [ -n "$made_group" ]; then groupdel "$class_group" 2>/dev/null || true; fi
    if [ -n "$made_teachers_group" ]; then groupdel uchitelya 2>/dev/null || true; fi
    chmod -R u+w "$tmp"
    rm -rf "$tmp"
}
trap cleanup EXIT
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
chmod 600 "$teacher/.local/share/kuzbrik/podskazki/3-2-1.pds" # as the window saves it: the user's own

# As root, the pupils' accounts the guide names are made when missing, and its sudo runs the command as
# it is.
shim=$tmp/shim
mkdir -p "$shim"
if [ "$(id -u)" -eq 0 ]; then
    for account in "${pupils[@]}"; do
        if ! id "$account" >/dev/null 2>&1; then
            useradd --user-group --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$account"
            made_accounts+=("$account")
        fi
    done
    getent group "$class_group" >/dev/null || made_group=1
    getent group uchitelya >/dev/null || made_teachers_group=1 # the guide's teachers' group
    printf '#!/bin/sh\nPATH=/usr/sbin:/sbin:$PATH exec "$@"\n' >"$shim/sudo" # sudo's path has sbin
    chmod 755 "$shim/sudo"
fi

# pupils_start_quietly: each pupil opens the class folder the guide made, and is told nothing (every
# file there can be read, every folder that must be written can be). As root only.
class=$tmp/srv/класс-5а
pupils_start_quietly() {
    local pupil home
    for pupil in "${pupils[@]}"; do
        home=$tmp/home/$pupil
        mkdir -p "$home"
        chown "$pupil:" "$home"
        run_as=(setpriv --reuid="$pupil" --regid="$pupil" --init-groups)
        start_window "$home" '[ $waited -ge 20 ]' "kuzbrik --data '$class'"
        ! grep -q "^kuzbrik:" "$tmp/stderr" || fail "$pupil was told about the class folder: $(cat "$tmp/stderr")"
    done
    run_as=()
}

guide_blocks=0
guide_skipped=0
# What a reader of the guide sees: the CSV ends its lines with CR LF and starts with a byte order mark,
# which a terminal does not show and the guide does not write.
printed() {
    local text=${1//$'\r'/}
    printf '%s\n' "${text//$'\xEF\xBB\xBF'/}"
}
run_block() {
    local block=${1//\/srv\//$tmp/srv/} expected=$2 output
    guide_blocks=$((guide_blocks + 1))
    if [ "$(id -u)" -ne 0 ] && [[ $block == *sudo* || $block == *"$tmp/srv/"* ]]; then
        guide_skipped=$((guide_skipped + 1)) # needs an administrator, or the class folder made by one
        return
    fi
    if [[ $block == "kuzbrik --data "* ]]; then
        start_window "$teacher" '[ $waited -ge 20 ]' "$block"
        return
    fi
    # Before the guide removes a file from the class folder (the password), the pupils use it as it is.
    if [ "$(id -u)" -eq 0 ] && [[ $block == "rm "*"$class"* ]]; then pupils_start_quietly; fi
    if ! output=$(cd "$teacher" && env -i HOME="$teacher" USER="$(id -un)" LOGNAME="$(id -un)" \
        PATH="$shim:$prefix/bin:/usr/bin:/bin" QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 \
        bash -euo pipefail -c "$block" 2>&1); then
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

# --- A class folder shared by the pupils' accounts --------------------------------------------------
# The folder the guide made: each pupil opens it with no message, keeps a program in it that the other
# can read but not replace. A copy made with a bare cp -r, as an older guide said, is named as closed
# for reading (not for writing), and the pupil's own folder is opened instead.
if [ "$(id -u)" -eq 0 ]; then
    pupils_start_quietly
    cp -r "$teacher/.local/share/kuzbrik" "$teacher/класс-копия"
    for pupil in "${pupils[@]}"; do
        home=$tmp/home/$pupil
        mkdir -p "$home"
        chown "$pupil:" "$home"
        run_as=(setpriv --reuid="$pupil" --regid="$pupil" --init-groups)
        "${run_as[@]}" sh -c 'printf "начало\nконец\n" >"$1"' - "$class/programms/$pupil.prg" ||
            fail "$pupil cannot save a program in the class folder"
        [ "$(stat -c %G "$class/programms/$pupil.prg" 2>/dev/null)" = "$class_group" ] ||
            fail "$pupil's program is not the class group's, the teacher cannot read it"
        start_window "$home" 'grep -q "недоступна" "$tmp/stderr"' "kuzbrik --data '$teacher/класс-копия'"
        grep -q "^kuzbrik: Папка класса $teacher/класс-копия недоступна: папку $teacher/класс-копия нельзя открыть: нет прав на чтение\. Среда открыла вашу рабочую папку $home/.local/share/kuzbrik\.$" \
            "$tmp/stderr" && ! grep -q "нет прав на запись" "$tmp/stderr" ||
            fail "a closed class folder is not named as closed for reading: $(cat "$tmp/stderr")"
        told=$("${run_as[@]}" env -i HOME="$home" LANG=C.UTF-8 "$prefix/bin/kuzbrik" --set-data "$teacher/класс-копия")
        [ "${told##*$'\n'}" = "Внимание: папку $teacher/класс-копия нельзя открыть: нет прав на чтение; пока это так, среда будет открывать вашу рабочую папку." ] ||
            fail "--set-data does not say the class folder is closed for reading: $told"
        "${run_as[@]}" env -i HOME="$home" LANG=C.UTF-8 "$prefix/bin/kuzbrik" --reset-data >/dev/null
    done
    run_as=(setpriv --reuid="${pupils[1]}" --regid="${pupils[1]}" --init-groups)
    [ "$("${run_as[@]}" cat "$class/programms/${pupils[0]}.prg")" = $'начало\nконец' ] ||
        fail "${pupils[1]} cannot read ${pupils[0]}'s program"
    if "${run_as[@]}" mv "$class/programms/${pupils[1]}.prg" "$class/programms/${pupils[0]}.prg" 2>/dev/null; then
        fail "${pupils[1]} replaced ${pupils[0]}'s program"
    fi
    run_as=()
else
    echo "not root: the guide's $guide_skipped blocks for a class of accounts and their check are left out" >&2
fi

# --- A class the pupils hand in to -------------------------------------------------------------------
# A teacher's account of the teachers' group makes a class; each pupil's account hands in into the own
# folder only. A pupil can neither list the pupils' folders nor read, change, remove or hand in for
# another pupil's work; the teacher reads all of it and the report marks it. As root only.
if [ "$(id -u)" -eq 0 ]; then
    teacher_account=uchitel
    teachers_group=uchitelya
    getent group "$teachers_group" >/dev/null || groupadd "$teachers_group"
    if ! id "$teacher_account" >/dev/null 2>&1; then
        useradd --user-group --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
            -G "$teachers_group" "$teacher_account"
        made_accounts+=("$teacher_account")
    fi
    as() {
        local account=$1
        shift
        mkdir -p "$tmp/home/$account"
        chown "$account:" "$tmp/home/$account"
        setpriv --reuid="$account" --regid="$account" --init-groups env -i HOME="$tmp/home/$account" \
            PATH="$prefix/bin:/usr/bin:/bin" LANG=C.UTF-8 USER="$account" LOGNAME="$account" "$@"
    }
    works=$tmp/srv/5б-работы
    install -d -o "$teacher_account" -g "$teachers_group" -m 755 "$works"
    as "$teacher_account" kuzbrik-cli class init "$works" --data "$source/data" --tasks Лесенка \
        --group "$teachers_group" >/dev/null || fail "the teacher's account cannot make a class"
    mkdir -p "$tmp/programs"
    cp "$source/tests/solutions/Лесенка.prg" "$tmp/programs/solved.prg"
    printf 'начало\n  вправо 1\nконец\n' >"$tmp/programs/unsolved.prg"
    chmod -R a+rX "$tmp/programs"
    as ivanov kuzbrik-cli class hand-in "$works" --task Лесенка "$tmp/programs/unsolved.prg" >/dev/null &&
        as ivanov kuzbrik-cli class hand-in "$works" --task Лесенка "$tmp/programs/solved.prg" >/dev/null ||
        fail "ivanov cannot hand in"
    as petrova kuzbrik-cli class hand-in "$works" --task Лесенка "$tmp/programs/unsolved.prg" >/dev/null ||
        fail "petrova cannot hand in"
    handed_in() { as "$teacher_account" find "$works/сдано/$1" -type f -name '*.сдача' | wc -l; }
    [ "$(handed_in ivanov)" = 2 ] || fail "ivanov's two hand-ins are not both kept: $(handed_in ivanov)"
    [ "$(handed_in petrova)" = 1 ] || fail "petrova's hand-in is not there"
    ivanovs=$(as "$teacher_account" find "$works/сдано/ivanov" -type f -name '*.сдача' | head -n 1)
    as petrova ls "$works/сдано" >/dev/null 2>&1 && fail "petrova can list the pupils' folders"
    as petrova ls "$works/сдано/ivanov" >/dev/null 2>&1 && fail "petrova can list ivanov's folder"
    as petrova cat "$ivanovs" >/dev/null 2>&1 && fail "petrova can read ivanov's hand-in"
    as petrova touch "$works/сдано/ivanov/подброшено" 2>/dev/null && fail "petrova can write into ivanov's folder"
    as petrova rm -rf "$works/сдано/ivanov" 2>/dev/null || true # must take nothing away
    as petrova mv "$works/сдано/ivanov" "$works/сдано/ivanov-старое" 2>/dev/null &&
        fail "petrova can rename ivanov's folder"
    as petrova kuzbrik-cli class hand-in "$works" --task Лесенка --pupil ivanov "$tmp/programs/unsolved.prg" \
        >/dev/null 2>&1 && fail "petrova can hand in as ivanov"
    [ "$(handed_in ivanov)" = 2 ] || fail "petrova changed ivanov's hand-ins"
    report=$(as "$teacher_account" kuzbrik-cli class report "$works" --jobs 2 2>/dev/null) ||
        fail "the teacher's account cannot make the class's report"
    grep -q '^ivanov,.*,1$' <<<"${report//$'\r'/}" || fail "ivanov's solved task is not in the report: $report"
    grep -q '^petrova,.*,0$' <<<"${report//$'\r'/}" || fail "petrova's row is not in the report: $report"
    told=$(as ivanov kuzbrik --set-class "$works" 2>&1) || fail "ivanov cannot join the class: $told"
    echo "a class of two pupils' accounts and a teacher's account: checked"
fi

# --- Nothing was written under the prefix ---------------------------------------------------------
snapshot >"$tmp/prefix-after"
diff "$tmp/prefix-before" "$tmp/prefix-after" || fail "files under the install prefix changed"

if [ $failures -ne 0 ]; then
    echo "$failures checks failed" >&2
    exit 1
fi
echo "install tree, working folders, read-only folder and $guide_blocks blocks of the guide: all good"
