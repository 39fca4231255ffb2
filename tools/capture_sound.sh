#!/usr/bin/env bash
# Plays a map with the bot in a real window (a virtual display of its own), records everything
# the game sends to its sound device with SDL's disk driver, and counts the clipped samples of
# that recording. Usage: tools/capture_sound.sh MAP CAPTURE.raw [tallowfort options, e.g.
# --difficulty hard]. The game plays at its own pace, so a whole map takes as long as it would
# for a player. TALLOWFORT names the executable; by default the release build is set up and
# built first. Exit status: that of tools/count_clipped.py (0: no clipped sample).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -ge 2 ] || { echo "usage: tools/capture_sound.sh MAP CAPTURE.raw [tallowfort options]" >&2; exit 2; }
map="$1"
capture="$2"
shift 2
if [ -z "${TALLOWFORT:-}" ]; then
  "$root/tools/setup.sh" release >/dev/null
  TALLOWFORT="$root/build/release/tallowfort"
fi
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
rm -f "$capture"
# A new player whose progress opens the map (and nothing more) on normal.
python3 - "$data/settings.db" "$map" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID")
db.execute("INSERT INTO settings VALUES ('MapMax', 'int', ?)", (int(sys.argv[2]),))
db.commit()
PY
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$capture" \
  xvfb-run -a -s "-screen 0 1280x720x24" \
  "$TALLOWFORT" --autoplay --map "$map" --data-dir "$data" --window 1280x720 "$@"
exec python3 "$root/tools/count_clipped.py" "$capture"
