#!/usr/bin/env bash
# Starts the real program in a private virtual X server whose desktop asks for DPI dots per
# inch (what a desktop's 150 % or 200 % setting does), at a position with steep red strokes,
# and checks the screen's pixels of the views against the core's drawing at DPI / 96.
# usage: run_scaled_xvfb_test.sh PROGRAM SCREEN_CHECK DPI OUTPUT_DIR
set -euo pipefail
program=$1
screen_check=$2
dpi=$3
output_dir=$4
mkdir -p "$output_dir"
work=$(mktemp -d)
program_pid=
xvfb_pid=
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; wait "$program_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# A display number nobody else holds: the server picks it and writes it once it is ready.
Xvfb -displayfd 3 -screen 0 2400x2400x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

# The screen's DPI as the desktop's scale setting gives it to Qt; Qt's scale is DPI / 96.
scale=$(awk -v dpi="$dpi" 'BEGIN { print dpi / 96 }')
QT_QPA_PLATFORM=xcb QT_FONT_DPI=$dpi LANG=de_DE.UTF-8 LC_ALL= \
  "$program" --winkel 62 --energie 661,7 --zoom 60 &
program_pid=$!
status=0
QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 "$screen_check" --scale "$scale" \
  --position -62,6617,60 --timeout 30 --screen "$output_dir/screen-$dpi-dpi.png" || status=$?
if ! kill -0 "$program_pid" 2>/dev/null; then
  echo "the program ended early" >&2
  status=1
fi
exit "$status"
