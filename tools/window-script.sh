#!/usr/bin/env bash
# Plays a player script in a window on a virtual display (Xvfb) from a fresh data folder, for
# what only a window shows (the reward break). Settings the script needs (a shorter reward break,
# a probe address) come from SCRIPT.settings.json beside it, written before the game starts.
# Usage: tools/window-script.sh SCRIPT.json [tallowfort options, e.g. --map 1 --trace t.jsonl].
# TALLOWFORT names the executable; by default the release build is set up and built first.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -ge 1 ] || { echo "usage: tools/window-script.sh SCRIPT.json [tallowfort options]" >&2; exit 2; }
script="$1"
shift
if [ -z "${TALLOWFORT:-}" ]; then
  "$root/tools/setup.sh" release >/dev/null
  TALLOWFORT="$root/build/release/tallowfort"
fi
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
settings="${script%.json}.settings.json"
if [ -f "$settings" ]; then
  python3 - "$settings" "$data/settings.db" <<'PY'
import json, sqlite3, sys
values = json.load(open(sys.argv[1]))
db = sqlite3.connect(sys.argv[2])
db.execute("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID")
for key, value in values.items():
    kind = "int" if isinstance(value, int) else "float" if isinstance(value, float) else "string"
    db.execute("INSERT INTO settings (key, type, value) VALUES (?, ?, ?)", (key, kind, value))
db.commit()
PY
fi
xvfb-run -a -s "-screen 0 1280x720x24" "$TALLOWFORT" --script "$script" --data-dir "$data" "$@"
