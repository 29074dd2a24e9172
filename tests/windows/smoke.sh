#!/usr/bin/env bash
# Starts vazavod.exe under Wine in a real X window (Xvfb) on a demo campaign, takes a screenshot
# and checks that it shows a window (many colours), not a blank screen.
#   smoke.sh EMULATOR... -- WINDOWS_BIN HOST_BIN     (SMOKE_SCREENSHOT=FILE keeps the picture)
set -euo pipefail
emulator=()
while [ "$1" != "--" ]; do emulator+=("$1"); shift; done
shift
bin="$1" host="$2"
work="$(mktemp -d)"
cleanup() {
  [ -n "${editor:-}" ] && kill "$editor" 2>/dev/null || true
  "${emulator[@]}" --done || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
QT_QPA_PLATFORM=offscreen "$host/vazavod-makedemo" "$work/demo" 2>/dev/null
# A Wine prefix of its own: Wine ties a prefix's desktop to the X display of the first window
# shown, and the other tests, without a display, would then wait for it.
emulator[1]="$work/prefix"
"${emulator[@]}" --init
display=":$(( 90 + RANDOM % 800 ))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display" XDG_RUNTIME_DIR="$work"
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
# A copy of the editor folder of its own: the run records its settings beside the executable.
cp -r "$bin" "$work/bin"
"${emulator[@]}" "$work/bin/vazavod.exe" "$(printf 'Z:%s' "${work//\//\\}\\demo\\SAVES\\campgn01.dat")" \
  >"$work/editor.log" 2>&1 &
editor=$!
shown=0
for _ in $(seq 60); do
  sleep 1
  kill -0 "$editor" 2>/dev/null || { echo "the editor stopped:"; cat "$work/editor.log"; exit 1; }
  colours=$(QT_QPA_PLATFORM=xcb "$host/vazavod-screenshot" "$work/shot.png" 0 0 1024 768)
  if [ "$colours" -gt 50 ]; then shown=1; break; fi
done
echo "colours on screen: $colours"
[ "$shown" = 1 ] || { echo "the screen looks blank"; cat "$work/editor.log"; exit 1; }
# Let the window finish drawing before the picture that is kept.
sleep 2
QT_QPA_PLATFORM=xcb "$host/vazavod-screenshot" "$work/shot.png" >/dev/null
if [ -n "${SMOKE_SCREENSHOT:-}" ]; then cp "$work/shot.png" "$SMOKE_SCREENSHOT"; fi
grep -q 'campgn01.dat' "$work/bin/VEVoduro.ini" || { echo "the settings were not recorded beside the editor"; exit 1; }
