# shellcheck shell=bash
# The real program in a virtual X server, as the key flood test and the flood soak
# (bench/soak_flood.sh) drive it: started in German, its window found once it has settled,
# the focus mark above the energy slider read off the screen, and clicks that must move
# that mark. Sourced, not run, by scripts under `set -euo pipefail`; they set `grab` (the
# screen grabber) before they call slider_marked or click_lands.
#
# Everything started through start_program (or added to `pids`) ends with the sourcing
# shell, last started first, and the scratch folder `work` goes with it.

# shellcheck source=tests/support/program_window.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/program_window.sh"

work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# start_program PROGRAM [LOG]: the program in German, its errors to LOG (default: none);
# sets `pid`.
start_program() {
  local program=$1 log=${2:-/dev/null}
  LANG=de_DE.UTF-8 LC_ALL='' "$program" 2>"$log" &
  pid=$!
  pids+=("$pid")
}

# The processor time a process (default: the program) has used, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/${1:-$pid}/stat"; }

# Waits until the program has used no processor time for half a second: every queued
# event has been handled and drawn.
settle() {
  local before after
  after=$(cpu_ticks "$pid")
  while :; do
    sleep 0.5
    before=$after
    after=$(cpu_ticks "$pid")
    [ "$before" = "$after" ] && break
  done
}

# Reads the window's place on the screen into `wx` and `wy`.
read_place() {
  read -r wx wy < <(xwininfo -id "$window" |
    awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')
}

# Waits for the program's window and for the program to settle; sets `window`, `wx`, `wy`.
find_window() {
  window=$(program_window '^Gammastreu$')
  settle
  read_place
}

# The focus mark: two yellow rows just above the focused energy slider, which lies at
# (24, 493) in the window, 209 x 12 pixels; the energy field lies below it at (24, 512).
# shellcheck disable=SC2154 # grab is set by the sourcing script
slider_marked() {
  "$grab" "$((wx + 40))" "$((wy + 491))" 1 1 "$work/mark.ppm" 2>/dev/null
  [ "$(tail -c 3 "$work/mark.ppm" | od -An -tx1 | tr -d ' \n')" = ffff00 ]
}

# click_lands X Y WANT [TENTHS]: clicks at (X, Y) in the window, then waits up to TENTHS
# tenths of a second (default 15) for the mark to be WANT (marked or free).
click_lands() {
  local x=$1 y=$2 want=$3 tenths=${4:-15} t
  xdotool mousemove "$((wx + x))" "$((wy + y))" click 1
  for ((t = 0; t < tenths; t++)); do
    if slider_marked; then [ "$want" = marked ] && return 0; else [ "$want" = free ] && return 0; fi
    sleep 0.1
  done
  return 1
}
