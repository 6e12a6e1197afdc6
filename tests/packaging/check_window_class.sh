#!/usr/bin/env bash
# Starts the program in a virtual X server and reads what the desktop matches with the menu
# entry: the window class and the window's icons.
# usage: check_window_class.sh PROGRAM APPLICATION_ID
set -euo pipefail
program=$1
id=$2

"$(dirname "$0")/../support/with_xvfb.sh" --screen 1280x1024x24 bash -c '
  program=$1 id=$2
  fail() { echo "FAIL: $*"; kill "$pid" 2>/dev/null || true; exit 1; }
  LANG=C.UTF-8 "$program" --winkel 90 &
  pid=$!
  window=
  for _ in $(seq 150); do
    window=$(xdotool search --classname "^gammastreu\$" 2>/dev/null | head -n1) || true
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended early"
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window with the instance name gammastreu"
  class=$(xprop -id "$window" WM_CLASS)
  echo "$class"
  [ "$class" = "WM_CLASS(STRING) = \"gammastreu\", \"$id\"" ] || fail "window class"
  icons=$(xprop -id "$window" _NET_WM_ICON | grep -o "Icon ([0-9]* x [0-9]*)" | sort -u)
  echo "$icons"
  # Qt hands the window manager the sizes up to 128 pixels; 256 is for the menu only.
  for size in 16 24 32 48 64 128; do
    grep -qxF "Icon ($size x $size)" <<<"$icons" || fail "no $size x $size window icon"
  done
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "ok: window class and icons"
' bash "$program" "$id"
