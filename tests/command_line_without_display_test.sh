#!/usr/bin/env bash
# The program's answers to --version, --help and a wrong command line: output, exit status, and
# no attempt to open a window, where there is no display at all.
#   command_line_without_display_test.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs the program with no display; sets out, err and status.
run() {
    local dir
    dir=$(mktemp -d)
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" >"$dir/out" 2>"$dir/err"
    status=$?
    out=$(cat "$dir/out")
    err=$(cat "$dir/err")
    rm -rf "$dir"
}

run --version
[ "$status" -eq 0 ] || fail "--version: status $status"
[ "$out" = "Razuraviziv $version" ] || fail "--version printed '$out'"
[ -z "$err" ] || fail "--version wrote to stderr: $err"

run --help
[ "$status" -eq 0 ] || fail "--help: status $status"
grep -q -- "--seed N" <<<"$out" || fail "--help tells no --seed: $out"
grep -q "Aufruf: razuraviziv" <<<"$out" || fail "--help is not the German help: $out"
[ -z "$err" ] || fail "--help wrote to stderr: $err"

for args in "--fullscreen" "--seed twelve" "--seed 4294967296" "--seed"; do
    # shellcheck disable=SC2086
    run $args
    [ "$status" -eq 2 ] || fail "$args: status $status, not 2"
    [ -z "$out" ] || fail "$args wrote to stdout: $out"
    grep -q "^razuraviziv: " <<<"$err" || fail "$args: no message on stderr: $err"
done
run --fullscreen
grep -q "unbekannte Option --fullscreen" <<<"$err" || fail "unknown option message: $err"
run --seed twelve
grep -q "ganze Zahl von 0 bis 4294967295" <<<"$err" || fail "bad seed message: $err"

[ "$failures" -eq 0 ] && echo "command line without a display: all checks passed"
exit $((failures > 0))
