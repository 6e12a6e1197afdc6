#!/usr/bin/env bash
# Runs a command as under a screen reader: in a virtual X server, on a private session bus,
# with the accessibility bus started on it.
# usage: with_accessibility_bus.sh COMMAND [ARGUMENTS...]
set -euo pipefail
launcher=/usr/libexec/at-spi-bus-launcher

exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1536x24 -dpi 96" bash -c '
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
