#!/usr/bin/env bash
# A FIFO where the preferences file belongs: the application still paints its first window (on the defaults),
# says so in one line, and leaves the FIFO in place. The timeout only guards against a hang.
# Usage: run-fifo-preferences-test.sh <orvanescope> <output folder>; exits 77 without xvfb-run.
set -euo pipefail
app=$1
out=$2
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed: skipped"; exit 77; }

mkdir -p "$out"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
prefs=$home/config/Orvanescope/Orvanescope.conf
mkdir -p "${prefs%/*}"
mkfifo "$prefs"
shot=$out/fifo-preferences-window.png
rm -f "$shot"

status=0
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home" \
  ORVANESCOPE_SCREENSHOT="$shot" timeout 60 xvfb-run -a -s "-screen 0 1600x1000x24" "$app" --demo \
  >"$home/stdout" 2>"$home/stderr" || status=$?
cat "$home/stdout" "$home/stderr"
[[ $status -eq 0 ]] || { echo "FAIL: exit status $status"; exit 1; }
grep -q "saved $shot" "$home/stdout" || { echo "FAIL: no first window painted"; exit 1; }
warnings=$(grep -c "preferences file $prefs is not used (not a regular file)" "$home/stderr" || true)
[[ $warnings -eq 1 ]] || { echo "FAIL: expected one line about the preferences file, got $warnings"; exit 1; }
[[ -p $prefs ]] || { echo "FAIL: the FIFO was replaced"; exit 1; }
[[ $(ls -A "${prefs%/*}") == Orvanescope.conf ]] || { echo "FAIL: files written beside the FIFO"; exit 1; }
echo "PASS: $(grep -o 'first paint .*' "$home/stdout")"
