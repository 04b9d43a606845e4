#!/usr/bin/env bash
# Configures and builds into build/; the program folder is build/Corvane.
#   build.sh [TARGET...]   the targets named, or everything (the program,
#                          the tests, the benchmarks and the sanitized tree)
# A tree configured before is not configured again: the build itself runs
# CMake again when a CMakeLists.txt has changed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
[ -f "$root/build/build.ninja" ] ||
  cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
[ $# -eq 0 ] || targets=(--target "$@")
cmake --build "$root/build" --parallel "$(nproc)" "${targets[@]}"
