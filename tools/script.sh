#!/usr/bin/env bash
# Plays a player script headless from a fresh data folder, as a new player would start, the way
# the test run plays every script in tools/scripts/. Usage: tools/script.sh SCRIPT.json [options
# for tallowfort, e.g. --trace t.jsonl]. TALLOWFORT names the executable; by default the release
# build is set up and built first.
set -euo pipefail
source "$(dirname "$0")/script_start.sh"
trap 'rm -rf "$data"' EXIT
"$TALLOWFORT" --headless --script "$script" --data-dir "$data" "$@"
