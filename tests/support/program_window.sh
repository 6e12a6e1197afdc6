# shellcheck shell=bash
# The program's window on the virtual X server, once it exists. Sourced by the scripts that
# drive the real program. A search walks the server's window tree; a window that closes
# during the walk (the program before, or a window of this one's start) makes xdotool give
# up with an X error, so the search is tried again until the window is there or time is up.

# program_window NAME [SECONDS]: prints the first window whose name matches NAME (default
# wait 30 s); fails with a note when none came.
program_window() {
  local name=$1 seconds=${2:-30} found tenth
  for ((tenth = 0; tenth < seconds * 10; tenth++)); do
    found=$(xdotool search --name "$name" 2>/dev/null | head -n 1) || true
    if [ -n "$found" ]; then
      echo "$found"
      return 0
    fi
    sleep 0.1
  done
  echo "no window named $name after $seconds s" >&2
  return 1
}
