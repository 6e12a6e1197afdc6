#!/usr/bin/env bash
# The program's resident memory once its window shows the views: started in a private
# virtual X server whose desktop asks for DPI dots per inch (96 = 100 %, 192 = 200 %; Qt
# takes DPI / 96 as the screen's scale), VmRSS and its peak VmHWM five seconds later.
# usage: bash bench/resident_memory.sh [PROGRAM] [DPI]
set -euo pipefail
program=${1:-build/app/gammastreu}
dpi=${2:-192}
work=$(mktemp -d)
program_pid=
xvfb_pid=
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; wait "$program_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 2400x2400x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
export DISPLAY=":$(head -n1 "$work/display")"
QT_QPA_PLATFORM=xcb QT_FONT_DPI=$dpi "$program" &
program_pid=$!
# Start-up, the first drawing and the pictures at the scale.
sleep 5
status() { awk -v key="$1:" '$1 == key { print $2 }' "/proc/$program_pid/status"; }
echo "at $dpi dpi after start-up: VmRSS $(( $(status VmRSS) / 1024 )) MB, peak VmHWM $(( $(status VmHWM) / 1024 )) MB"
