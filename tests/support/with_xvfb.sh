#!/usr/bin/env bash
# Runs a command with a virtual X server of its own: the one way the tests, benchmarks and
# soak scripts start a display. The server picks a display number that no other server
# holds and takes it under its lock file (-displayfd), so tests that start servers at the
# same time never race for a number; only clients with its random cookie may connect. The
# command gets DISPLAY, XAUTHORITY and a private XDG_RUNTIME_DIR; the server, the helpers
# below and their files go when the command ends, and the server ends with this script even
# if the script is killed. The command's exit status is the script's.
#
# usage: with_xvfb.sh [OPTIONS] [--] COMMAND [ARGUMENTS...]
#   --screen WIDTHxHEIGHTxDEPTH  the screen's size and colour depth (default 1280x1024x24)
#   --dpi DOTS                   the resolution the server reports (default: the server's own)
#   --window-manager             runs openbox, and the command once it manages the screen,
#                                for tests that need windows placed, maximized and focused
#                                as on a desktop; the command gets its process id in
#                                WINDOW_MANAGER_PID
#   --accessibility-bus          runs the command on a private session bus with the
#                                accessibility bus started on it, as on a screen reader's
#                                machine; its socket lies in the private runtime folder
set -euo pipefail

usage() {
  echo "usage: with_xvfb.sh [--screen WxHxD] [--dpi DOTS] [--window-manager] [--accessibility-bus] [--] COMMAND [ARGUMENTS...]" >&2
  exit 2
}
screen=1280x1024x24
dpi=
window_manager=false
accessibility_bus=false
while [ $# -gt 0 ]; do
  case $1 in
    --screen) [ $# -ge 2 ] || usage; screen=$2; shift 2 ;;
    --dpi) [ $# -ge 2 ] || usage; dpi=$2; shift 2 ;;
    --window-manager) window_manager=true; shift ;;
    --accessibility-bus) accessibility_bus=true; shift ;;
    --) shift; break ;;
    -*) echo "with_xvfb.sh: unknown option $1" >&2; usage ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || usage
[[ $screen =~ ^[0-9]+x[0-9]+x[0-9]+$ ]] || { echo "with_xvfb.sh: --screen wants WIDTHxHEIGHTxDEPTH, not $screen" >&2; exit 2; }
[ -z "$dpi" ] || [[ $dpi =~ ^[0-9]+$ ]] || { echo "with_xvfb.sh: --dpi wants a number, not $dpi" >&2; exit 2; }
needs=(Xvfb xauth setpriv)
$window_manager && needs+=(openbox xprop)
$accessibility_bus && needs+=(dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher)
for tool in "${needs[@]}"; do
  command -v "$tool" >/dev/null || { echo "with_xvfb.sh: needs $tool (bash scripts/install-packages test)" >&2; exit 2; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/with-xvfb.XXXXXXXX")
server_pid=
manager_pid=
stop() {
  if [ -n "$1" ]; then
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
  fi
}
cleanup() {
  stop "$manager_pid"
  stop "$server_pid"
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

server_options=(-screen 0 "$screen")
[ -z "$dpi" ] || server_options+=(-dpi "$dpi")
mkfifo "$work/display"
# -noreset: by default the server resets when its last client leaves, and a reset closes a
# connection that arrived a moment before and is not yet set up. A script that polls with a
# short-lived client (xdotool, xprop) while the program connects would then see the
# program fail to open its display.
setpriv --pdeathsig KILL Xvfb -displayfd 3 -auth "$XAUTHORITY" -nolisten tcp -noreset "${server_options[@]}" \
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

if $window_manager; then
  openbox >"$work/window-manager.log" 2>&1 &
  manager_pid=$!
  # A window mapped before the manager has taken the screen is never managed: wait for
  # the manager's check window on the root window.
  for ((tries = 0; ; tries++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    if [ "$tries" -ge 200 ] || ! kill -0 "$manager_pid" 2>/dev/null; then
      echo "with_xvfb.sh: the window manager did not start" >&2
      cat "$work/window-manager.log" >&2
      exit 1
    fi
    sleep 0.05
  done
  export WINDOW_MANAGER_PID=$manager_pid
fi

command=("$@")
if $accessibility_bus; then
  # The launcher's name is asked of the bus until it has an owner (asking for the name
  # itself would have the bus start a second launcher).
  # shellcheck disable=SC2016  # expanded by the inner shell
  command=(dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher_pid=$!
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
  ' bash "$@")
fi

status=0
"${command[@]}" || status=$?
exit "$status"
