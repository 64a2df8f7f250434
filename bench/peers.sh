#!/bin/sh
# Start-up of the game against other puzzle games installed here, in the same run as the empty
# and the label window: razstartup with every peer found. It installs nothing; on Debian
#   apt-get install sgt-puzzles          (keen and solo, GTK 3)
# and, optionally, gnome-sudoku and ksudoku. Without a display it starts Xvfb (xvfb-run) with
# the openbox window manager, and without a session bus a bus of its own (dbus-run-session),
# as a desktop has both: a program that finds no bus tries to start one at every start, which
# no desktop makes it do.
#
#   bench/peers.sh [PATH/TO/razstartup] [--runs N] [--peer NAME=COMMAND]...
set -eu
here=$(cd "$(dirname "$0")" && pwd)
razstartup=${1:-"$here/../build/bench/bench/razstartup"}
[ $# -gt 0 ] && shift
[ -x "$razstartup" ] || { echo "peers.sh: build razstartup first (see README, Benchmarks)" >&2; exit 2; }

if [ -z "${DISPLAY:-}" ]; then
    command -v xvfb-run >/dev/null || { echo "peers.sh: needs a display or xvfb-run (xvfb)" >&2; exit 2; }
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$razstartup" "$@"
fi

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
    exec dbus-run-session -- "$0" "$razstartup" "$@"
fi

if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
fi

wm=
if command -v openbox >/dev/null && [ -z "${PEERS_NO_WM:-}" ]; then
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
fi

for peer in keen:/usr/games/sgt-keen solo:/usr/games/sgt-solo keen:/usr/games/keen solo:/usr/games/solo \
            gnome-sudoku:/usr/games/gnome-sudoku ksudoku:/usr/games/ksudoku; do
    name=${peer%%:*}
    program=${peer#*:}
    case " $* " in *" $name="*) continue ;; esac
    [ -x "$program" ] && set -- "$@" --peer "$name=$program"
done

status=0
"$razstartup" "$@" || status=$?
[ -n "$wm" ] && kill "$wm" 2>/dev/null
exit $status
