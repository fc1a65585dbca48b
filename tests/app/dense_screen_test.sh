#!/usr/bin/env bash
# The program on a screen scaled by 2: its screenshot holds every device pixel, while a recorded
# game keeps the window's own size.
set -euo pipefail
kirra="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# A PNG's width and height are big-endian words at byte 16, a GIF's little-endian halves at byte 6.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*2^24+$2*2^16+$3*2^8+$4, $5*2^24+$6*2^16+$7*2^8+$8 }'; }
gif_size() { od -An -tu1 -j6 -N4 "$1" | awk '{ printf "%dx%d", $1+$2*256, $3+$4*256 }'; }

"$kirra" --demo 0 --window-size 1 --screenshot "$dir/menu.png" --data-dir "$dir/a" 2>/dev/null || fail "the menu run failed"
[[ "$(png_size "$dir/menu.png")" == "1520x1000" ]] || fail "the menu's picture is $(png_size "$dir/menu.png")"

"$kirra" --demo 1 --window-size 1 --gif --data-dir "$dir/b" 2>/dev/null || fail "the recorded game failed"
gifs=("$dir"/b/GIFGame/*.gif)
[[ -f "${gifs[0]}" ]] || fail "no deal was recorded"
for gif in "${gifs[@]}"; do
  [[ "$(gif_size "$gif")" == "760x500" ]] || fail "$(basename "$gif") is $(gif_size "$gif")"
done
echo "dense screen: all passed"
