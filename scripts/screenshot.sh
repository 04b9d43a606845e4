#!/usr/bin/env bash
# Takes the README's picture of the main window from the real program: a
# throwaway program folder with one user signed in automatically, under a
# virtual X server. Writes docs/main-window.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
cmake --build "$root/build" --target corvane-e2e-shots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 0700 "$work/runtime" "$work/shots"
cp -r "$root/build/Corvane" "$work/folder"
[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1
unset QT_QPA_PLATFORM
# The user's folders of the throwaway run: the program makes itself the
# program for MP3 files there, not in yours.
XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" CORVANE_HOME="$work/folder" \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$root/build/tests/corvane-e2e-shots" "$work/shots" 1100x760
cp "$work/shots/main-1100x760.png" "$root/docs/main-window.png"
echo "wrote docs/main-window.png"
