#!/usr/bin/env bash
# Fuzzes the content loader for SECONDS (default 60): the JSON readers of the enemies, the
# firecracker tables, the sound recipes and the mission table, and the map-file reader with the
# map rules. Usage: tools/fuzz.sh [SECONDS]
# Builds build/fuzz with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# (installing clang from Debian's archive when it is missing; the game's own packages come from
# tools/setup.sh), seeds a corpus from data/ and runs
# one fuzzer per job. A finding stops the run: the input that crashed is left as
# build/fuzz/crash-* (or leak-*, timeout-*), and the status is not 0. Replay one with
#   build/fuzz/tf_fuzz_content build/fuzz/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "fuzz: SECONDS must be a whole number (got '$seconds')" >&2; exit 2; }

PACKAGES=(clang libclang-rt-14-dev)
tools/install_packages.sh fuzz "${PACKAGES[@]}"

dir=build/fuzz
sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$sanitizers" \
  -DTF_BUILD_TESTS=OFF -DTF_BUILD_BENCH=OFF -DTF_FUZZ=ON >/dev/null
cmake --build "$dir" -j"$(nproc)" --target tf_fuzz_content

# The seed corpus: every shipped file of each kind, behind the byte that picks its reader.
corpus="$dir/corpus"
mkdir -p "$corpus"
seed() {  # seed READER FILE
  { printf "\\x$(printf %02x "$1")"; cat "$2"; } >"$corpus/seed-$1-$(basename "$2")"
}
for m in data/maps/*.json; do seed 0 "$m"; done
seed 1 data/enemies.json
seed 2 data/firecrackers.json
seed 3 data/sounds.json
seed 4 data/missions.json

jobs="$(nproc)"
echo "fuzz: $jobs fuzzer(s) for ${seconds}s on $(ls "$corpus" | wc -l) corpus files"
cd "$dir"
rm -f fuzz-*.log
status=0
# -max_len: the largest shipped file with room to grow; -timeout: a reader stuck this long hangs.
./tf_fuzz_content -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -jobs="$jobs" -workers="$jobs" -print_final_stats=1 corpus >/dev/null 2>&1 || status=$?
findings=$(ls crash-* leak-* timeout-* oom-* 2>/dev/null || true)
if [ -n "$findings" ] || [ "$status" -ne 0 ]; then
  echo "fuzz: FOUND a problem (status $status):" >&2
  for f in $findings; do echo "  $dir/$f" >&2; done
  grep -h -A30 "ERROR: \|==ERROR\|runtime error" fuzz-*.log 2>/dev/null | head -60 >&2 || true
  exit 1
fi
grep -h "stat::number_of_executed_units\|stat::peak_rss_mb" fuzz-*.log 2>/dev/null |
  awk '{s[$1]+=$2} END {for (k in s) print "fuzz: " k " " s[k]}' | sort
echo "fuzz: no finding in ${seconds}s"
