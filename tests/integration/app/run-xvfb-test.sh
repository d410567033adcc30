#!/usr/bin/env bash
# Starts the application with --demo under xvfb-run, lets it save its first
# painted window as a screenshot and quit, and checks the image and the exit.
# Scenarios: "demo" (the default) also checks that the demo flag was stored in
# the test's own settings; "fifo-preferences" puts a FIFO where the settings
# file belongs and checks that the window still comes (on the defaults), that
# one line says so and one at exit names the demo choice it could not keep,
# and that the FIFO is left alone. The timeout only guards against a hang.
# Usage: run-xvfb-test.sh <orvanescope> <output folder> [scenario]; exits 77 without xvfb-run.
set -euo pipefail
app=$1
out=$2
scenario=${3:-demo}
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed: skipped"; exit 77; }

mkdir -p "$out"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
shot=$out/$scenario-window.png
rm -f "$shot"
prefs=$home/config/Orvanescope/Orvanescope.conf
if [[ $scenario == fifo-preferences ]]; then
  mkdir -p "${prefs%/*}"
  mkfifo "$prefs"
fi

# The user's settings stay untouched: --demo stores the demo flag.
status=0
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" XDG_CONFIG_HOME="$home/config" \
  XDG_RUNTIME_DIR="$home" ORVANESCOPE_SCREENSHOT="$shot" \
  timeout 60 xvfb-run -a -s "-screen 0 1600x1000x24" "$app" --demo >"$home/stdout" 2>"$home/stderr" || status=$?
cat "$home/stdout" "$home/stderr"
[[ $status -eq 0 ]] || { echo "FAIL: exit status $status"; exit 1; }
grep -q "saved $shot" "$home/stdout" || { echo "FAIL: no screenshot reported"; exit 1; }
[[ -s $shot ]] || { echo "FAIL: no screenshot at $shot"; exit 1; }
# The main window at its default size, with the menu bar above the content.
# A PNG file starts with its 8-byte signature and then the IHDR chunk, whose width and height are the
# big-endian 32-bit numbers at bytes 16 to 23 (od is part of coreutils, always there).
read -r -d '' -a bytes < <(od -An -v -tu1 -N24 "$shot") || true
[[ ${#bytes[@]} -eq 24 && "${bytes[*]:0:8}" == "137 80 78 71 13 10 26 10" && "${bytes[*]:12:4}" == "73 72 68 82" ]] ||
  { echo "FAIL: not a PNG image: ${bytes[*]}"; exit 1; }
width=$(( (bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19] ))
height=$(( (bytes[20] << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23] ))
size="$width x $height"
(( width == 1440 )) || { echo "FAIL: unexpected width: $size"; exit 1; }
(( height >= 860 )) || { echo "FAIL: window too short: $size"; exit 1; }

case $scenario in
  demo)
    grep -q "demoMode=true" "$prefs" || { echo "FAIL: demo flag not stored in the test's own settings"; exit 1; }
    ;;
  fifo-preferences)
    # One line at the start, and one at exit for the demo choice that --demo made and the FIFO cannot keep.
    warnings=$(grep -c "preferences file $prefs" "$home/stderr" || true)
    [[ $warnings -eq 2 ]] || { echo "FAIL: expected two lines about the preferences file, got $warnings"; exit 1; }
    grep -q "preferences file $prefs is not used (not a regular file): this session starts from the defaults" \
      "$home/stderr" || { echo "FAIL: no line on the FIFO at the start"; exit 1; }
    grep -q "is not used (not a regular file): the choices of this session that could not be written are lost: demo mode$" \
      "$home/stderr" || { echo "FAIL: no line at exit naming the lost demo choice"; exit 1; }
    [[ -p $prefs ]] || { echo "FAIL: the FIFO was replaced"; exit 1; }
    [[ $(ls -A "${prefs%/*}") == Orvanescope.conf ]] || { echo "FAIL: files written beside the FIFO"; exit 1; }
    ;;
  *) echo "unknown scenario $scenario"; exit 2 ;;
esac
echo "PASS ($scenario): $shot ($size), $(grep -o 'first paint .*' "$home/stdout")"
