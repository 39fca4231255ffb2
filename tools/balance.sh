#!/usr/bin/env bash
# The balance report: the bot plays every map of the campaign at every difficulty, the idle bot
# plays every map once, and docs/balance.md and docs/balance.png say how it went.
#
#   tools/balance.sh [--seeds K] [--first-ten-seeds K] [--maps A-B] [--jobs N] [--content DIR] [--out DIR]
#
# K seeds per map and difficulty (default 1), and on maps 1-10 --first-ten-seeds (default 3): 260
# plays over the 50 maps with the idle ones; --maps 1-10 plays only those maps (write such a part
# elsewhere with --out). N plays at once (default: every core; on a shared machine give fewer).
# --content DIR plays the maps of that content folder instead of data/ (to try a change to the
# maps before it is made); --out DIR writes the report there instead of docs/. Each play runs
# headless in a data folder of its own, seeded with the progress that opens its map. The release
# build is set up first (tools/setup.sh release). The report is generated: never edit it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh release >/dev/null
# Debian's own python, which sees the plotting package setup.sh installs.
exec /usr/bin/python3 tools/balance_report.py --game build/release/tallowfort "$@"
