#!/bin/sh
# Runs the screen reader check on a desktop: besides the X server and the session bus, a window
# manager, which gives the program's window the keyboard as a desktop does. A window that no
# window manager activates still gets the keys, but Qt tells a screen reader of no focus in it.
#   screen_reader_test.sh CHECKER PROGRAM SEED    (under xvfb-run and dbus-run-session)
set -eu
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true' EXIT
# The window manager is there once its check window stands on the root window.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    tries=$((tries + 1))
    [ "$tries" -le 400 ] || { echo "no window manager came up" >&2; exit 1; }
    sleep 0.05
done
"$@"
