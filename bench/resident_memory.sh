#!/usr/bin/env bash
# The program's resident memory once its window shows the views: started in a private
# virtual X server whose desktop asks for DPI dots per inch (96 = 100 %, 192 = 200 %; Qt
# takes DPI / 96 as the screen's scale), VmRSS and its peak VmHWM five seconds later.
# usage: bash bench/resident_memory.sh [PROGRAM] [DPI]
set -euo pipefail
program=${1:-build/app/gammastreu}
dpi=${2:-192}

"$(dirname "$0")/../tests/support/with_xvfb.sh" --screen 2400x2400x24 bash -c '
  set -euo pipefail
  program=$1 dpi=$2
  QT_QPA_PLATFORM=xcb QT_FONT_DPI=$dpi "$program" &
  program_pid=$!
  trap "kill $program_pid 2>/dev/null || true; wait $program_pid 2>/dev/null || true" EXIT
  # Start-up, the first drawing and the pictures at the scale.
  sleep 5
  status() { awk -v key="$1:" "\$1 == key { print \$2 }" "/proc/$program_pid/status"; }
  mib() { awk -v kib="$1" "BEGIN { printf \"%.1f\", kib / 1024 }"; }
  echo "at $dpi dpi after start-up: VmRSS $(mib "$(status VmRSS)") MiB, peak VmHWM $(mib "$(status VmHWM)") MiB"
' bash "$program" "$dpi"
