#!/usr/bin/env bash
# Soak: the real program under a virtual X server with a window manager, flooded with
# energy-slider key presses faster than it can redraw. Prints the resident memory after
# every 10,000 presses (from 10,000 to 200,000), checks that the window ends showing the last
# position, and that a click right after the flood, and the ones after it, reach their controls.
#
# usage: bench/soak_flood.sh [--fast] [BUILD_DIR]   (default: build; PROGRAM=... runs another
#   binary; CHUNKS=n sends n times 10,000 presses instead of 20 times)
#   default: each 10,000 presses are one xdotool command naming every key (about 2,500 a second)
#   --fast:  xdotool key --delay 0 --repeat 5000, twice per 10,000 (about 10,000 a second)
# Needs xdotool, xwininfo and what tests/support/with_xvfb.sh needs (the virtual X server and
# openbox); bash scripts/install-packages test installs them.
set -euo pipefail
cd "$(dirname "$0")/.."
# The script runs itself again in a virtual X server of its own with a window manager.
if [ "${1-}" != --on-display ]; then
  exec tests/support/with_xvfb.sh --screen 1280x1536x24 --dpi 96 --window-manager \
    bench/soak_flood.sh --on-display "$@"
fi
shift
mode=named
chunks=${CHUNKS:-20}
if [ "${1:-}" = --fast ]; then
  mode=fast
  shift
fi
build_dir=${1:-build}
program=${PROGRAM:-$build_dir/app/gammastreu}
grab=${GRAB:-$build_dir/bench/screen_grab}
for tool in "$program" "$grab"; do
  [ -x "$tool" ] || { echo "missing $tool: build first (scripts/build)" >&2; exit 2; }
done
for tool in xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 2; }
done

# shellcheck source=tests/flood/program_session.sh
source tests/flood/program_session.sh

manager=$WINDOW_MANAGER_PID
start_program "$program" "${PROGRAM_LOG:-/dev/null}"

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }
repeat() { local word=$1 count=$2; for ((i = 0; i < count; i++)); do printf '%s ' "$word"; done; }
# One chunk: 10,000 presses that end where they began, every press a step.
if [ "$mode" = fast ]; then
  chunk() {
    xdotool key --delay 0 --repeat 5000 Right
    xdotool key --delay 0 --repeat 5000 Left
  }
else
  named=$(for ((b = 0; b < 50; b++)); do repeat Right 100; repeat Left 100; done)
  # shellcheck disable=SC2086
  chunk() { xdotool key --delay 0 $named; }
fi

find_window
# A click on the slider's left arrow gives it the keyboard focus (and takes one step).
xdotool mousemove "$((wx + 28))" "$((wy + 499))" click 1
xdotool key Home
settle

printf 'mode: %s\n%8s %10s %12s\n' "$mode" presses "VmRSS kB" "sent in s"
start=$(date +%s.%N)
manager_start=$(cpu_ticks "$manager")
first=0
for ((n = 1; n <= chunks; n++)); do
  chunk
  rss=$(rss_kb)
  [ "$n" -eq 1 ] && first=$rss
  elapsed=$(awk -v a="$(date +%s.%N)" -v b="$start" 'BEGIN { printf "%.9f", a - b }')
  printf '%8d %10d %12.1f\n' "$((n * 10000))" "$rss" "$elapsed"
done
# The last presses: seven steps up from the start of the range, so the window must end at
# 55,7 keV if no press was lost.
xdotool key --delay 0 --repeat 7 Right
sent=$(awk -v a="$(date +%s.%N)" -v b="$start" 'BEGIN { printf "%.9f", a - b }')
settle
rss=$(rss_kb)
printf '%8s %10d %12s\n' settled "$rss" "-"
awk -v s="$sent" -v n="$((chunks * 10000 + 7))" 'BEGIN { printf "sent %d presses at %.0f a second\n", n, n / s }'
echo "the window manager's processor time meanwhile: $((($(cpu_ticks "$manager") - manager_start) * 10)) ms"
echo "growth from 10,000 presses to the end: $(((rss - first) / 1024)) MB ($((rss - first)) kB)"

# Clicks right after the flood: into the energy field (the mark leaves the slider), back
# onto the slider's thumb (the mark returns), three times; each must land within 2 s.
status=0
for ((c = 1; c <= 3; c++)); do
  if click_lands 48 523 free 20 && click_lands 40 499 marked 20; then
    echo "click pair $c after the flood reached the energy field and the slider"
  else
    echo "click pair $c after the flood did not reach its control within 2 s" >&2
    status=1
  fi
done
settle

# The window after the flood against the same position reached at a calm pace. The clicks
# above left the slider where it was (the thumb was clicked, not the bar).
read -r ww wh < <(xwininfo -id "$window" |
  awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
"$grab" "$wx" "$wy" "$ww" "$wh" "$work/after-flood.png" 2>/dev/null
xdotool key End
settle
xdotool key Home
settle
for ((i = 0; i < 7; i++)); do
  xdotool key Right
  settle
done
"$grab" "$wx" "$wy" "$ww" "$wh" "$work/calm.png" 2>/dev/null
if cmp -s "$work/after-flood.png" "$work/calm.png"; then
  echo "the window ends at the last position (55,7 keV), as drawn at a calm pace"
else
  echo "the window after the flood differs from the last position drawn at a calm pace" >&2
  status=1
fi
exit "$status"
