#!/usr/bin/env bash
# Plays a player script in a window on a virtual display (Xvfb) from a fresh data folder and a
# fresh home folder (shared pictures land there), for what only a window shows (the reward break,
# a screenshot). Settings the script needs (a shorter reward break, a probe address) come from
# SCRIPT.settings.json beside it, written before the game starts; a probe address on
# 127.0.0.1:PORT gets a local web server on that port for the run.
# Usage: tools/window-script.sh SCRIPT.json [tallowfort options, e.g. --map 1 --trace t.jsonl].
# TALLOWFORT names the executable; by default the release build is set up and built first.
set -euo pipefail
source "$(dirname "$0")/script_start.sh"
server=""
trap 'if [ -n "$server" ]; then kill "$server"; fi; rm -rf "$data"' EXIT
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
port="$(grep -o '127\.0\.0\.1:[0-9]*' "$settings" 2>/dev/null | head -1 | cut -d: -f2 || true)"
if [ -n "$port" ]; then
  mkdir -p "$data/site"
  python3 -m http.server "$port" --bind 127.0.0.1 --directory "$data/site" >/dev/null 2>&1 &
  server=$!
  sleep 1
fi
mkdir -p "$data/home"
HOME="$data/home" XDG_CONFIG_HOME="$data/home/.config" XDG_CACHE_HOME="$data/home/.cache" xvfb-run -a -s "-screen 0 1280x720x24" "$TALLOWFORT" --script "$script" --data-dir "$data" "$@"
