#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"

# No display and no sound card are needed: widgets draw offscreen, the
# end-to-end tests bring their own X server, and GStreamer falls back to a
# sink that keeps time.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 0700 "$scratch/runtime" "$scratch/home"
export XDG_RUNTIME_DIR="$scratch/runtime" HOME="$scratch/home"
export QT_QPA_PLATFORM=offscreen
[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1
unset DISPLAY WAYLAND_DISPLAY

# The users' site passwords go to the desktop's secret store: the tests get
# a session bus of their own with a keyring, unlocked, in the throwaway HOME.
export CORVANE_TEST_SECRET_SERVICE=1
cd "$root/build"
dbus-run-session -- sh -c '
  printf %s throwaway-keyring-password |
    gnome-keyring-daemon --unlock --components=secrets --daemonize >/dev/null
  exec ctest --output-on-failure --parallel "$(nproc)" "$@"' sh "$@"
