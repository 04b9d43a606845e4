#!/usr/bin/env bash
# Installs what is missing, builds the program and its program folder (not
# the tests), and starts Corvane from its program folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" corvane
[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1
cd "$root/build/Corvane"
exec ./corvane "$@"
