#!/usr/bin/env bash
# Runs a command as under a screen reader: in a virtual X server of its own, on a private
# session bus, with the accessibility bus started on it. Nothing is shared with a run beside
# it: the session bus listens on a fresh socket, and the accessibility bus's socket lies in
# the runtime folder that with_xvfb.sh makes for this run alone.
# usage: with_accessibility_bus.sh COMMAND [ARGUMENTS...]
set -euo pipefail
launcher=/usr/libexec/at-spi-bus-launcher

exec "$(dirname "$0")/../support/with_xvfb.sh" -s "-screen 0 1280x1536x24 -dpi 96" \
  dbus-run-session -- bash -c '
  launcher=$1
  shift
  "$launcher" --launch-immediately &
  launcher_pid=$!
  # Wait until the launcher owns its name on the session bus (asking the name itself
  # would have the bus start a second launcher).
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && break
    sleep 0.1
  done
  status=0
  "$@" || status=$?
  kill "$launcher_pid" 2>/dev/null || true
  wait "$launcher_pid" 2>/dev/null || true
  exit "$status"
' bash "$launcher" "$@"
