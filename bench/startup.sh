#!/usr/bin/env bash
# Start-up time of the application to its first painted window, with --demo,
# under one virtual X display: runs it N times (default 15) and prints each
# figure and the median. The application measures from the kernel's start
# time of its process (10 ms resolution) to the end of its first paint.
# Usage: bench/startup.sh [orvanescope executable] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
app=${1:-build/release/src/views/orvanescope}
runs=${2:-15}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

export HOME=$home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
  app=$1; runs=$2; shot=$3
  for ((i = 0; i < runs; i++)); do
    ORVANESCOPE_SCREENSHOT=$shot "$app" --demo | sed -n "s/.*first paint \([0-9]*\) ms.*/\1/p"
  done' _ "$app" "$runs" "$home/shot.png" | sort -n | awk '
  { v[NR] = $1; printf "%s ms\n", $1 }
  END { if (NR) printf "median of %d: %s ms (min %s, max %s)\n", NR, v[int((NR + 1) / 2)], v[1], v[NR] }'
