#!/usr/bin/env bash
# Runs the tests of refused writes (a read-only folder, a closed class folder, a write-protected file)
# as an ordinary user. Root may read and write anywhere, so under root these tests skip themselves or
# prove nothing. Run as root (as in CI), it makes the throwaway account kuzbrik-tests when it is
# missing and runs copies of the test programs as that account; run as anyone else, it runs them as
# they are. Fails when one of the tests fails, is skipped or is not found.
#
# Usage: scripts/test-refused-writes.sh [BUILD_DIR]      (BUILD_DIR is build/ by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
account=kuzbrik-tests

# A test program under tests/ of the build, and the GoogleTest filter of its tests of refused writes.
suites=(
    "text/text_tests" "TextFileTest.FailedWriteKeepsTheOldFile"
    "files/files_tests" "WorkingFolder.*:FolderAccess.*:Saving.WriteProtectedFileIsNotReplaced"
    "ui/ui_tests" "ProgramFiles.SavingFromAReadOnlyClassFolderStartsInThePupilsOwnFolder:TaskEditorTest.AWriteProtectedFileStopsTheWholeSave"
)

work=$(mktemp -d "${TMPDIR:-/tmp}/kuzbrik-refused-writes-XXXXXX")
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir -p "$work/bin" "$work/home" "$work/tmp"
run_as=()
if [ "$(id -u)" -eq 0 ]; then
    if ! id "$account" >/dev/null 2>&1; then
        useradd --system --user-group --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
            "$account"
    fi
    chown "$account:" "$work/home" "$work/tmp"
    run_as=(setpriv --reuid="$account" --regid="$account" --init-groups)
    # The window tests copy the bundled data folder from the sources.
    if ! "${run_as[@]}" test -r "$root/data/kuzbrik.opt"; then
        echo "FAIL: $account cannot read $root/data; open the source tree for reading" >&2
        exit 1
    fi
fi

failures=0
for ((i = 0; i < ${#suites[@]}; i += 2)); do
    program=${suites[i]} filter=${suites[i + 1]}
    copy=$work/bin/$(basename "$program")
    cp "$build/tests/$program" "$copy"
    chmod 755 "$copy"
    log=$work/$(basename "$program").log
    status=0
    "${run_as[@]}" env -i PATH=/usr/bin:/bin HOME="$work/home" TMPDIR="$work/tmp" LANG=C.UTF-8 \
        QT_QPA_PLATFORM=offscreen ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} \
        ${UBSAN_OPTIONS:+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
        "$copy" --gtest_filter="$filter" >"$log" 2>&1 || status=$?
    ran=$(grep -c '^\[ RUN      \]' "$log" || true)
    # Every name in the filter that holds no wildcard must have run.
    for name in ${filter//:/ }; do
        if [[ $name != *'*'* ]] && ! grep -qF "[ RUN      ] $name" "$log"; then
            echo "FAIL: $program has no test $name" >&2
            failures=$((failures + 1))
        fi
    done
    if [ "$status" -ne 0 ] || [ "$ran" -eq 0 ] || grep -q '^\[  SKIPPED \]' "$log"; then
        cat "$log" >&2
        echo "FAIL: $program --gtest_filter=$filter as $(${run_as[@]+"${run_as[@]}"} id -un):" \
            "exit $status, $ran tests ran, $(grep -c '^\[  SKIPPED \]' "$log" || true) lines of skips" >&2
        failures=$((failures + 1))
    else
        echo "$program: $ran tests of refused writes passed as $(${run_as[@]+"${run_as[@]}"} id -un)"
    fi
done
[ "$failures" -eq 0 ]
