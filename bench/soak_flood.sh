#!/usr/bin/env bash
# Soak: the real program under a virtual X server, flooded with energy-slider key presses
# faster than it can redraw. Prints the resident memory after every 10,000 presses (from
# 10,000 to 200,000) and checks that the window ends showing the last position.
#
# usage: bench/soak_flood.sh [BUILD_DIR]   (default: build; PROGRAM=... runs another binary)
# Needs Xvfb and xdotool (bash scripts/install-packages test installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
program=${PROGRAM:-$build_dir/app/gammastreu}
grab=${GRAB:-$build_dir/bench/screen_grab}
for tool in "$program" "$grab"; do
  [ -x "$tool" ] || { echo "missing $tool: build first (scripts/build)" >&2; exit 2; }
done
command -v xdotool >/dev/null && command -v Xvfb >/dev/null ||
  { echo "needs xdotool and Xvfb" >&2; exit 2; }

exec tests/support/with_xvfb.sh -s "-screen 0 1280x1536x24 -dpi 96" \
  bash -s -- "$program" "$grab" <<'INNER'
set -euo pipefail
program=$1 grab=$2
work=$(mktemp -d)
LANG=de_DE.UTF-8 LC_ALL= "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
# Waits until the program has used no processor time for half a second: every queued
# event has been handled and drawn.
settle() {
  local before after
  after=$(cpu_ticks)
  while :; do
    sleep 0.5
    before=$after
    after=$(cpu_ticks)
    [ "$before" = "$after" ] && break
  done
}
# Sends the keys named in the arguments as one burst, with no delay between presses.
burst() { xdotool key --delay 0 "$@"; }
repeat() { local word=$1 count=$2; for ((i = 0; i < count; i++)); do printf '%s ' "$word"; done; }

window=$(xdotool search --sync --name '^Gammastreu$' | head -n 1)
settle
read -r wx wy < <(xdotool getwindowgeometry "$window" |
  awk '/Position:/ { split($2, p, ","); print p[1], p[2] }')
# The energy slider lies at (24, 493) in the window, 209 x 12 pixels: a click on its left
# arrow gives it the keyboard focus (and takes one step).
xdotool mousemove "$((wx + 28))" "$((wy + 499))" click 1
burst Home
settle

# One chunk: 10,000 presses that move the slider 100 steps up and 100 steps down again,
# 50 times, so every press is a step and the chunk ends where it began.
chunk=$(for ((b = 0; b < 50; b++)); do repeat Right 100; repeat Left 100; done)
printf '%8s %10s %12s\n' presses "VmRSS kB" "sent in s"
start=$(date +%s.%N)
first=0
for ((n = 1; n <= 20; n++)); do
  # shellcheck disable=SC2086
  burst $chunk
  rss=$(rss_kb)
  [ "$n" -eq 1 ] && first=$rss
  elapsed=$(awk -v a="$(date +%s.%N)" -v b="$start" 'BEGIN { printf "%.9f", a - b }')
  printf '%8d %10d %12.1f\n' "$((n * 10000))" "$rss" "$elapsed"
done
# The last presses: seven steps up from the start of the range, so the window must end at
# 55,7 keV if no press was lost.
burst $(repeat Right 7)
settle
rss=$(rss_kb)
printf '%8s %10d %12s\n' settled "$rss" "-"
echo "growth from 10,000 presses to the end: $(( (rss - first) / 1024 )) MB ($((rss - first)) kB)"

# The window after the flood against the same position reached at a calm pace.
read -r ww wh < <(xdotool getwindowgeometry "$window" |
  awk '/Geometry:/ { split($2, s, "x"); print s[1], s[2] }')
"$grab" "$wx" "$wy" "$ww" "$wh" "$work/after-flood.png"
burst End
settle
burst Home
settle
for ((i = 0; i < 7; i++)); do burst Right; settle; done
"$grab" "$wx" "$wy" "$ww" "$wh" "$work/calm.png"
if cmp -s "$work/after-flood.png" "$work/calm.png"; then
  echo "the window ends at the last position (55,7 keV), as drawn at a calm pace"
else
  echo "the window after the flood differs from the last position drawn at a calm pace" >&2
  exit 1
fi
INNER
