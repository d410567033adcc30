#!/usr/bin/env bash
# Starts the application with --demo under xvfb-run, lets it save its first
# painted window as a screenshot and quit, and checks the image and the exit.
# Usage: run-xvfb-test.sh <orvanescope> <output folder>; exits 77 without xvfb-run.
set -euo pipefail
app=$1
out=$2
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed: skipped"; exit 77; }

mkdir -p "$out"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
shot=$out/demo-window.png
rm -f "$shot"

# The user's settings stay untouched: --demo stores the demo flag.
status=0
output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" XDG_CONFIG_HOME="$home/config" \
  XDG_RUNTIME_DIR="$home" ORVANESCOPE_SCREENSHOT="$shot" \
  timeout 60 xvfb-run -a -s "-screen 0 1600x1000x24" "$app" --demo 2>&1) || status=$?
echo "$output"
[[ $status -eq 0 ]] || { echo "FAIL: exit status $status"; exit 1; }
grep -q "saved $shot" <<<"$output" || { echo "FAIL: no screenshot reported"; exit 1; }
[[ -s $shot ]] || { echo "FAIL: no screenshot at $shot"; exit 1; }
# The main window at its default size, with the menu bar above the content.
size=$(file -b "$shot")
[[ $size =~ PNG\ image\ data,\ 1440\ x\ ([0-9]+) ]] || { echo "FAIL: unexpected image: $size"; exit 1; }
(( BASH_REMATCH[1] >= 860 )) || { echo "FAIL: window too short: $size"; exit 1; }
grep -q "demoMode=true" "$home/config/Orvanescope/Orvanescope.conf" ||
  { echo "FAIL: demo flag not stored in the test's own settings"; exit 1; }
echo "PASS: $shot ($size)"
