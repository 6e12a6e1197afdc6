#!/usr/bin/env bash
# Starts the program in a virtual X server under a German locale and waits until its
# window shows the views drawn.
# usage: run_startup_test.sh PROGRAM SCREEN_CHECK OUTPUT_DIR
set -euo pipefail
program=$1
screen_check=$2
output_dir=$3
mkdir -p "$output_dir"

# Large enough for the restored window at (52, 206): without a window manager nothing
# maximizes it.
"$(dirname "$0")/../support/with_xvfb.sh" --screen 1280x1536x24 --dpi 96 bash -c '
  program=$1 screen_check=$2 output_dir=$3
  LANG=de_DE.UTF-8 LC_ALL= "$program" &
  program_pid=$!
  status=0
  QT_QPA_PLATFORM=xcb "$screen_check" --timeout 30 --screen "$output_dir/startup-screen.png" \
    --window "$output_dir/startup-window.png" || status=$?
  if kill -0 "$program_pid" 2>/dev/null; then
    kill "$program_pid"
    wait "$program_pid" || true
  else
    echo "the program ended early" >&2
    status=1
  fi
  exit "$status"
' bash "$program" "$screen_check" "$output_dir"
