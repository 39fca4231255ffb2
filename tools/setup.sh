#!/usr/bin/env bash
# Installs what the game needs to build and run (Debian 12, as root), then configures and builds
# one build folder. Usage: tools/setup.sh release|debug|plain. Re-running does only what is missing.
#   release  build/release: optimised with debug info, the game and the benchmarks
#   debug    build/debug-asan: AddressSanitizer and UndefinedBehaviorSanitizer, the tests
#   plain    build/plain-release: the Release type as a packager configures it: the game and the
#            benchmarks (the tests are built and run in the sanitizer build)
# The project's own builds hold its code to warnings-as-errors; a packager's plain configure does not.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libbox2d-dev nlohmann-json3-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcurl4-openssl-dev
  fonts-dejavu-core xvfb xauth
  python3-matplotlib)

tools/install_packages.sh setup "${PACKAGES[@]}"

kind="${1:-release}"
case "$kind" in
  release) dir=build/release; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTF_BUILD_TESTS=OFF -DTF_BUILD_BENCH=ON) ;;
  debug)   dir=build/debug-asan; flags=(-DCMAKE_BUILD_TYPE=Debug -DTF_SANITIZE=ON -DTF_BUILD_BENCH=OFF) ;;
  plain)   dir=build/plain-release; flags=(-DCMAKE_BUILD_TYPE=Release -DTF_BUILD_TESTS=OFF) ;;
  *) echo "setup: unknown build kind '$kind' (release, debug or plain)" >&2; exit 2 ;;
esac
# Configured every time (quick once configured), so a folder made before an option existed gets it.
cmake -S . -B "$dir" -G Ninja "${flags[@]}" -DTF_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$dir" -j"$(nproc)"
