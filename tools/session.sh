#!/usr/bin/env bash
# A player's session scripted end to end in a real window on a virtual display: the Menu, the map
# board, map 1 played (fast-forward and pause tried, the bot's taps and drags build and upgrade),
# the win panel, back to the board. Screenshots of every step go to the folder given (default
# ./session), with a fresh data folder inside it.
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-session}")"
tools/setup.sh release
rm -rf "$out" && mkdir -p "$out"
xvfb-run -a -s "-screen 0 1280x720x24" build/release/tallowfort --window 1280x720 --mute \
    --data-dir "$out" --session "$out"
ls "$out"/*.png
