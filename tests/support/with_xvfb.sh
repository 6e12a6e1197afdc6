#!/usr/bin/env bash
# Runs a command with a virtual X server of its own. The server picks a display number
# that no other server holds and takes it under its lock file (-displayfd), so tests that
# start servers at the same time never race for a number; only clients with its random
# cookie may connect. The command gets DISPLAY, XAUTHORITY and a private XDG_RUNTIME_DIR;
# the server and its files go when the command ends, and the server ends with this
# script even if the script is killed.
# usage: with_xvfb.sh [-s "SERVER OPTIONS"] COMMAND [ARGUMENTS...]
set -euo pipefail
server_options="-screen 0 1280x1024x24"
if [ "${1-}" = -s ]; then
  server_options=$2
  shift 2
fi
[ $# -gt 0 ] || { echo "usage: with_xvfb.sh [-s \"SERVER OPTIONS\"] COMMAND [ARGUMENTS...]" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/with-xvfb.XXXXXXXX")
server_pid=
cleanup() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# The server reads every cookie in its authority file, whatever display the entry names;
# the clients' entry for the chosen number follows once the number is known.
export XAUTHORITY=$work/Xauthority
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
: >"$XAUTHORITY"
xauth -q -f "$XAUTHORITY" add :0 . "$cookie"

mkfifo "$work/display"
# -noreset: by default the server resets when its last client leaves, and a reset closes a
# connection that arrived a moment before and is not yet set up. A script that polls with a
# short-lived client (xdotool, xprop) while the program connects would then see the
# program fail to open its display.
# shellcheck disable=SC2086  # the options are separate words
setpriv --pdeathsig KILL Xvfb -displayfd 3 -auth "$XAUTHORITY" -nolisten tcp -noreset $server_options \
  3>"$work/display" </dev/null >"$work/server.log" 2>&1 &
server_pid=$!
# The server writes the number once it accepts clients; end of file means it gave up.
display=
read -r -t 120 display <"$work/display" || true
if ! [[ $display =~ ^[0-9]+$ ]]; then
  echo "with_xvfb.sh: the X server did not start" >&2
  cat "$work/server.log" >&2
  exit 1
fi
xauth -q -f "$XAUTHORITY" add ":$display" . "$cookie"
export DISPLAY=":$display"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime

status=0
"$@" || status=$?
exit "$status"
