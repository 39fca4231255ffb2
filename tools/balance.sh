#!/usr/bin/env bash
# The balance report: the bot plays every map of the campaign at every difficulty, the idle bot
# plays every map once, and docs/balance.md and docs/balance.png say how it went.
#
#   tools/balance.sh [--seeds K] [--jobs N] [--content DIR] [--out DIR]
#
# K seeds per map and difficulty (default 1: 150 plays over 50 maps); N plays at once (default:
# every core); DIR the content folder to play instead of data/ (to try a change to the maps before
# it is made), and the folder the report goes to instead of docs/. Each play runs headless in a
# data folder of its own, seeded with the progress that opens its map. The release build is set up
# first (tools/setup.sh release). The report is generated: never edit it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh release >/dev/null
# Debian's own python, which sees the plotting package setup.sh installs.
exec /usr/bin/python3 tools/balance_report.py --game build/release/tallowfort "$@"
