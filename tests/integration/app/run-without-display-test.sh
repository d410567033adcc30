#!/usr/bin/env bash
# Without a display the application says so in one line and exits non-zero, both when none is named and
# when the named X display cannot be reached.
# Usage: run-without-display-test.sh <orvanescope>
set -uo pipefail
app=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

check() {
  local label=$1
  shift
  local output status
  output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" XDG_CONFIG_HOME="$home" XDG_RUNTIME_DIR="$home" \
    "$@" timeout 30 "$app" --demo 2>&1)
  status=$?
  if [[ $status -eq 0 || $status -ge 124 ]]; then echo "FAIL ($label): exit status $status"; exit 1; fi
  if [[ $(wc -l <<<"$output") -ne 1 || $output != orvanescope:*display* ]]; then
    echo "FAIL ($label): expected one line about the display, got:"; echo "$output"; exit 1
  fi
  echo "PASS ($label): status $status: $output"
}

check "no display named" env -u DISPLAY
check "display unreachable" env DISPLAY=:31999
