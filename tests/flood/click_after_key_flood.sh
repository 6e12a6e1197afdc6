#!/usr/bin/env bash
# Clicks right after a key flood reach their controls: the real program in a virtual X
# server with a window manager, German locale, 10,000 energy-slider presses as fast as
# xdotool sends them.
#
# A window manager holds every click on the window until it has worked through what came
# before it; each change of the window's _NET_WM_USER_TIME costs it a round trip. So the
# changes of that property during the flood are counted, as a second client of the window
# manager's kind sees them: a flood must cost it a few, not one per press. Then a click
# into the energy field must take the focus from the slider within 1.5 s, and a click back
# onto the slider must bring it back, twice.
# usage: click_after_key_flood.sh PROGRAM SCREEN_GRAB
set -euo pipefail
# The script runs itself again in a virtual X server of its own with a window manager.
if [ "${1-}" != --on-display ]; then
  exec "$(dirname "$0")/../support/with_xvfb.sh" --screen 1280x1536x24 --dpi 96 --window-manager \
    "$0" --on-display "$@"
fi
shift
program=$1 grab=$2
# shellcheck source=tests/flood/program_session.sh
source "$(dirname "$0")/program_session.sh"

start_program "$program"
find_window

# The slider's left arrow: focus, and one step down from the start. The window manager may
# still be placing the window, so the place is read again until the click lands.
for ((try = 1; ; try++)); do
  click_lands 28 499 marked && break
  [ "$try" -lt 10 ] || { echo "the first click did not focus the energy slider" >&2; exit 1; }
  read_place
done
xdotool key Home
settle

xprop -spy -id "$window" _NET_WM_USER_TIME >"$work/user-time" 2>/dev/null &
spy=$!
pids+=("$spy")
sleep 0.5
xdotool key --delay 0 --repeat 5000 Right
xdotool key --delay 0 --repeat 5000 Left
settle
sleep 1
kill "$spy"
changes=$(($(wc -l <"$work/user-time") - 1))
status=0
# One change per press without the holding; a press that comes more than a frame after the
# previous one (xdotool descheduled on a busy machine) still goes Qt's way, so a few
# hundred are allowed.
if [ "$changes" -gt 1000 ]; then
  echo "10,000 presses changed the window's user time $changes times" >&2
  status=1
fi
for ((c = 1; c <= 2; c++)); do
  if ! click_lands 48 523 free; then
    echo "click $c into the energy field after the flood did not take the focus within 1.5 s" >&2
    status=1
  fi
  # The thumb (at the start of the range): the click moves nothing.
  if ! click_lands 40 499 marked; then
    echo "click $c onto the energy slider after the flood did not take the focus within 1.5 s" >&2
    status=1
  fi
done
[ "$status" = 0 ] && echo "the flood changed the user time $changes times; every click after it reached its control"
exit "$status"
