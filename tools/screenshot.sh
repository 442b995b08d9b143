#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Arab under Xvfb on its bundled data, types a root and saves a screenshot of the main window,
# then opens the other windows listed at the end by their keys and saves each of them under docs/.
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

# The id of the first window whose caption contains the text, once it is there.
find_window() {
  local found=""
  for _ in $(seq 50); do
    found=$(xdotool search --name "$1" 2>/dev/null | head -n 1) && [ -n "$found" ] && break
    sleep 0.2
  done
  [ -n "$found" ] || { echo "the window \"$1\" did not appear" >&2; exit 1; }
  echo "$found"
}

save() {
  mkdir -p "$(dirname "$2")"
  import -window "$1" "$2"
  echo "wrote $2"
}

# Opens a window from the main window by its key, types into it, saves it and closes it (Escape).
#   window_shot KEY CAPTION OUTPUT [TYPED]
window_shot() {
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  xdotool key "$1"
  local shown
  shown=$(find_window "$2")
  sleep 1
  xdotool windowfocus --sync "$shown" 2>/dev/null || true
  [ -z "${4:-}" ] || xdotool type --delay 150 "$4"
  sleep 1
  save "$shown" "$3"
  xdotool key --window "$shown" Escape 2>/dev/null || xdotool key Escape
  sleep 1
}

"$app" &
app_pid=$!
window=$(find_window "Orvanov Arabski")
sleep 1
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
xdotool type --delay 150 "$keys"
sleep 1
save "$window" "$out"

window_shot F7 "Pretraga po harfovima" "$root/docs/search-window.png" "ktb"
window_shot F12 "Promjena glagola" "$root/docs/conjugator-window.png"
# The conjugator again on a typed root: a click in its box chooses "Upiši korijen" as the keys arrive.
typed_root_shot() {
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  xdotool key F12
  local shown
  shown=$(find_window "Promjena glagola")
  sleep 1
  xdotool mousemove --window "$shown" 260 106 click 1
  xdotool type --delay 150 "$1"
  sleep 1
  save "$shown" "$2"
  xdotool key --window "$shown" Escape 2>/dev/null || xdotool key Escape
  sleep 1
}
typed_root_shot "qwl" "$root/docs/conjugator-typed-root.png"
window_shot F6 "Grammar info" "$root/docs/grammar-window.png" "  " # two pages on: the cardinal numbers
window_shot F8 "Harf info" "$root/docs/letter-info.png"
window_shot F5 "Verb info" "$root/docs/verb-window.png"
window_shot F1 " - Info$" "$root/docs/info-window.png"
