#!/usr/bin/env bash
# Plays a player script headless from a fresh data folder, as a new player would start, the way
# the test run plays every script in tools/scripts/. Usage: tools/script.sh SCRIPT.json [options
# for tallowfort, e.g. --trace t.jsonl]. TALLOWFORT names the executable; by default the release
# build is set up and built first.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -ge 1 ] || { echo "usage: tools/script.sh SCRIPT.json [tallowfort options]" >&2; exit 2; }
script="$1"
shift
if [ -z "${TALLOWFORT:-}" ]; then
  "$root/tools/setup.sh" release >/dev/null
  TALLOWFORT="$root/build/release/tallowfort"
fi
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$TALLOWFORT" --headless --script "$script" --data-dir "$data" "$@"
