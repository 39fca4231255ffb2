#!/usr/bin/env bash
# Sets up what is missing, builds the sanitizer build and runs every test: the unit tests and
# the whole-program checks (headless runs, the command line, player scripts, a windowed run under
# Xvfb). The plain Release build is built too, so that what a packager builds is known to build.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh debug
tools/setup.sh plain
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# Tests write their pictures and files under the test temp folder: one per checkout, so that two
# checkouts testing at once on one machine never write the same file.
export TEST_TMPDIR="$PWD/build/debug-asan/test-tmp/"
mkdir -p "$TEST_TMPDIR"
cd build/debug-asan
# The windowed checks start a virtual display (Xvfb) of their own.
exec ctest --output-on-failure -j"$(nproc)"
