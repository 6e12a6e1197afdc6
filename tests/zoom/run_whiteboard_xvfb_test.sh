#!/usr/bin/env bash
# The real program on a 1920x1080 virtual screen with a window manager, as on a classroom's
# whiteboard: started in full screen, started at 150 %, taken into full screen with F11 and
# out again with Esc, and zoomed with Ctrl+Plus and back with Ctrl+0. Each time the screen must show the views as the core draws them
# at the zoom, device pixel for device pixel and not blown up; in full screen the content
# is fitted to the screen's height (1080 / 713) and centred.
# usage: run_whiteboard_xvfb_test.sh PROGRAM SCREEN_CHECK OUTPUT_DIR
set -euo pipefail
program=$1
screen_check=$2
output_dir=$3
mkdir -p "$output_dir"

"$(dirname "$0")/../support/with_xvfb.sh" --screen 1920x1080x24 --dpi 96 --window-manager bash -c '
  set -euo pipefail
  program=$1 screen_check=$2 output_dir=$3
  # shellcheck source=tests/support/program_window.sh
  source "$4"
  program_pid=
  cleanup() {
    if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; wait "$program_pid" 2>/dev/null || true; fi
  }
  trap cleanup EXIT
  fit=$(awk "BEGIN { printf \"%.17g\", 1080 / 713 }")

  start() {
    LANG=de_DE.UTF-8 LC_ALL= QT_QPA_PLATFORM=xcb "$program" "$@" &
    program_pid=$!
    window=$(program_window "^Gammastreu\$")
  }
  stop() {
    kill "$program_pid"
    wait "$program_pid" || true
    program_pid=
  }
  # name scale [--centred]: the views at the start position, drawn at the scale.
  check() {
    echo "== $1"
    QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 "$screen_check" --scale "$2" \
      --position -50,3000,20 --timeout 30 --screen "$output_dir/$1.png" "${@:3}"
  }
  key() {
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool key "$1"
  }

  start
  check maximized-at-100 1
  key F11
  check f11-full-screen "$fit" --centred
  key Escape
  check escape-back-at-100 1
  # The zoom keys as the X server sends them: plus with Shift on this keyboard map, and the
  # equals key without it.
  key ctrl+plus
  key ctrl+equal
  check ctrl-plus-twice-150 1.5
  key ctrl+0
  check ctrl-0-back-at-100 1
  stop

  start --vergroesserung 150
  check started-at-150 1.5
  stop

  start --vergroesserung 75 --vollbild
  check started-in-full-screen "$fit" --centred
  stop
' bash "$program" "$screen_check" "$output_dir" "$(dirname "$0")/../support/program_window.sh"
