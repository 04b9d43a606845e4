#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test headless,
# twice: in the plain tree, then in the sanitized tree (AddressSanitizer and
# UBSan; any report fails its test). Arguments go to both ctest runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"

# No display and no sound card are needed: widgets draw offscreen, the
# end-to-end tests bring their own X server, and GStreamer falls back to a
# sink that keeps time.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=offscreen
[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1
unset DISPLAY WAYLAND_DISPLAY

# The users' site passwords go to the desktop's secret store: each run gets a
# session bus of its own with a keyring, unlocked, in a throwaway HOME.
export CORVANE_TEST_SECRET_SERVICE=1
run() { # NAME CTEST-ARGUMENT...
  local own="$scratch/$1"
  shift
  mkdir -m 0700 "$own" "$own/runtime" "$own/home"
  XDG_RUNTIME_DIR="$own/runtime" HOME="$own/home" dbus-run-session -- sh -c '
    printf %s throwaway-keyring-password |
      gnome-keyring-daemon --unlock --components=secrets --daemonize >/dev/null
    exec ctest --output-on-failure --parallel "$(nproc)" "$@"' sh "$@"
}

cd "$root/build"
status=0
echo "== The tests"
run plain -LE sanitized "$@" || status=1
echo "== The tests in the sanitized tree"
run sanitized -L sanitized "$@" || status=1
exit $status
