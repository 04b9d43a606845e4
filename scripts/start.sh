#!/usr/bin/env bash
# Installs what is missing, builds the program and its program folder (not
# the tests), and starts Corvane from its program folder.
#
# Run again when nothing has changed since the program was built, it skips
# the package check and the build: it only makes what is missing in the
# program folder (as every build does) and starts the program at once.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
program=$build/Corvane/corvane

# Built, and no source, build file or package list changed since (a file
# added or removed changes its folder's time too).
up_to_date() {
  [ -x "$program" ] && [ -f "$build/build.ninja" ] && [ -x "$build/corvane-mkdb" ] || return 1
  [ -z "$(find "$root/src" "$root/tools" "$root/cmake" "$root/CMakeLists.txt" "$root/scripts/packages.txt" \
    -newer "$program" -print -quit)" ]
}

if up_to_date; then
  QT_QPA_PLATFORM=offscreen "$build/corvane-mkdb" "$build/Corvane"
else
  "$root/scripts/build.sh" corvane
fi
cd "$build/Corvane"
exec ./corvane "$@"
