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

"$(dirname "$0")/../support/with_xvfb.sh" --screen 2400x2400x24 bash -c '
  set -euo pipefail
  program=$1 screen_check=$2 dpi=$3 output_dir=$4
  program_pid=
  cleanup() {
    if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; wait "$program_pid" 2>/dev/null || true; fi
  }
  trap cleanup EXIT

  # The DPI that a desktop scale setting gives Qt: Qt scales by DPI / 96.
  scale=$(awk -v dpi="$dpi" "BEGIN { print dpi / 96 }")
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
' bash "$program" "$screen_check" "$dpi" "$output_dir"
