#!/usr/bin/env bash
# Starts Arab under Xvfb on its bundled data, types a root and saves a screenshot of the main window,
# then opens the other windows with their keys and saves each beside it in docs/.
#   tools/screenshot.sh [OUTPUT.png] [KEYS]      (defaults: docs/main-window.png, "ktb")
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/docs/main-window.png}
keys=${2:-ktb}
app=${BUILD:-$root/build}/app/Arab
[ -x "$app" ] || { echo "build first: make all" >&2; exit 1; }

missing=()
for tool in Xvfb:xvfb xdotool:xdotool import:imagemagick xwininfo:x11-utils; do
  command -v "${tool%%:*}" >/dev/null || missing+=("${tool##*:}")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
fi

display=:$(( 90 + RANDOM % 100 ))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp &
xvfb=$!
trap 'kill "$app_pid" "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=$display
sleep 1
"$app" &
app_pid=$!
window=""
for _ in $(seq 50); do
  window=$(xdotool search --name "Orvanov Arabski" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "the main window did not appear" >&2; exit 1; }
sleep 1
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
xdotool type --delay 150 "$keys"
sleep 1
mkdir -p "$(dirname "$out")"
import -window "$window" "$out"
echo "wrote $out"

# The conjugator window (F12) as it opens: form I, present, active.
xdotool key F12
conjugator=""
for _ in $(seq 50); do
  conjugator=$(xdotool search --name "Promjena glagola" 2>/dev/null | head -n 1) && [ -n "$conjugator" ] && break
  sleep 0.2
done
[ -n "$conjugator" ] || { echo "the conjugator window did not appear" >&2; exit 1; }
sleep 1
import -window "$conjugator" "$root/docs/conjugator-window.png"
echo "wrote $root/docs/conjugator-window.png"
xdotool key Escape || true

# The grammar window (F6), leafed with Space to its cardinal numbers.
grammar_out=$(dirname "$out")/grammar-window.png
xdotool key F6
grammar=""
for _ in $(seq 50); do
  grammar=$(xdotool search --name "Grammar info" 2>/dev/null | head -n 1) && [ -n "$grammar" ] && break
  sleep 0.2
done
[ -n "$grammar" ] || { echo "the grammar window did not appear" >&2; exit 1; }
sleep 1
xdotool key space space
sleep 1
import -window "$grammar" "$grammar_out"
xdotool key Escape
echo "wrote $grammar_out"

# The letter-info window (F8), scrolled to its top.
letter_info_out=${LETTER_INFO_OUT:-$root/docs/letter-info.png}
xdotool key F8
letter_info=""
for _ in $(seq 50); do
  letter_info=$(xdotool search --name "Harf info" 2>/dev/null | head -n 1) && [ -n "$letter_info" ] && break
  sleep 0.2
done
[ -n "$letter_info" ] || { echo "the letter-info window did not appear" >&2; exit 1; }
sleep 1
import -window "$letter_info" "$letter_info_out"
xdotool key Escape
echo "wrote $letter_info_out"
