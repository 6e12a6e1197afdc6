#!/usr/bin/env bash
# The program started with no display at all: one line on standard error, exit code 1.
# usage: run_without_display.sh PROGRAM
set -uo pipefail
program=$1
# A UTF-8 locale keeps the platform's note about a non-UTF-8 locale out of the output.
errors=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=C.UTF-8 LC_ALL= \
  "$program" 2>&1 >/dev/null)
status=$?
echo "exit code $status, standard error:"
printf '%s\n' "$errors"
[ "$status" -eq 1 ] || { echo "expected exit code 1"; exit 1; }
[ "$(printf '%s\n' "$errors" | wc -l)" -eq 1 ] || { echo "expected exactly one line"; exit 1; }
[ -n "$errors" ] || { echo "expected a message"; exit 1; }
