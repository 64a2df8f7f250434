#!/usr/bin/env bash
# The program's answers to --version, --help and a wrong command line: output, exit status, and
# no attempt to open a window, where there is no display at all. Started to play where no
# display can be opened, it says so plainly and ends with status 1.
#   command_line_without_display_test.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs the program with no display, or with the DISPLAY given in display; sets out, err and status.
display=
run() {
    local dir
    dir=$(mktemp -d)
    local environment=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
    [ -n "$display" ] && environment+=("DISPLAY=$display")
    env "${environment[@]}" "$program" "$@" >"$dir/out" 2>"$dir/err"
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

# Play where no display can be opened: none set, one where no X server listens, and one whose
# server has died and left its socket behind.
mkdir -p -m 1777 /tmp/.X11-unix 2>/dev/null
dead=""
for n in $(seq 700 799); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
        # A socket that nobody listens on any more: connecting is refused, as after a crash.
        perl -MSocket -e 'socket(my $s, PF_UNIX, SOCK_STREAM, 0) or die; bind($s, pack_sockaddr_un($ARGV[0])) or die' \
            "/tmp/.X11-unix/X$n" 2>/dev/null && dead=":$n"
        break
    fi
done
trap '[ -n "$dead" ] && rm -f "/tmp/.X11-unix/X${dead#:}"' EXIT
[ -n "$dead" ] || fail "could not leave a dead X server's socket behind"
for display in "" ":4711" "$dead"; do
    run --seed 3
    [ "$status" -eq 1 ] || fail "no display '$display': status $status, not 1"
    grep -q "^razuraviziv: Es ließ sich keine Anzeige öffnen" <<<"$err" || fail "no display '$display': $err"
    ! grep -qi "reinstall" <<<"$err" || fail "no display '$display': the toolkit's advice to reinstall: $err"
    [ -z "$out" ] || fail "no display '$display' wrote to stdout: $out"
done
display=

[ "$failures" -eq 0 ] && echo "command line without a display: all checks passed"
exit $((failures > 0))
