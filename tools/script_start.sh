# The start both script runners share (tools/script.sh, tools/window-script.sh source it): the
# checkout's root, the player script named first on the command line (the rest stays in "$@" for
# tallowfort), the executable to play it (TALLOWFORT, else the release build, set up and built
# first) and a fresh data folder in "$data", which the runner removes when it ends.
root="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -ge 1 ] || { echo "usage: $0 SCRIPT.json [tallowfort options]" >&2; exit 2; }
script="$1"
shift
if [ -z "${TALLOWFORT:-}" ]; then
  "$root/tools/setup.sh" release >/dev/null
  TALLOWFORT="$root/build/release/tallowfort"
fi
data="$(mktemp -d)"
