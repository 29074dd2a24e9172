#!/usr/bin/env bash
# Starts the editor under Xvfb on a campaign (a fresh demo one by default), takes a screenshot and checks that it shows
# a window (many colours), not a blank screen.
set -euo pipefail
bin="$1"
campaign="${2:-}"
work="$(mktemp -d)"
cleanup() {
  [ -n "${editor:-}" ] && kill "$editor" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
if [ -z "$campaign" ]; then
  QT_QPA_PLATFORM=offscreen "$bin/vazavod-makedemo" "$work/demo" 2>/dev/null
  campaign="$work/demo/SAVES/campgn01.dat"
fi
display=":$(( 90 + RANDOM % 800 ))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work"
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
"$bin/vazavod" "$campaign" >"$work/editor.log" 2>&1 &
editor=$!
sleep 3
kill -0 "$editor" || { echo "the editor stopped:"; cat "$work/editor.log"; exit 1; }
colours=$("$bin/vazavod-screenshot" "$work/shot.png" 0 0 800 600)
echo "colours on screen: $colours"
[ "$colours" -gt 50 ] || { echo "the screen looks blank"; exit 1; }
if [ -n "${SMOKE_SCREENSHOT:-}" ]; then cp "$work/shot.png" "$SMOKE_SCREENSHOT"; fi
