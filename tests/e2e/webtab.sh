#!/usr/bin/env bash
# The built program, under the X server xvfb-run gives us, opens a page of a
# loopback server typed into its address box; from outside, the window's
# caption must become "Corvane - " and the page's title. The window as it
# looks then stays in the build folder's artifacts/.
#   webtab.sh PROGRAM-FOLDER LOGIN-DRIVER
set -u
program_folder=$1
driver=$(dirname "$2")/corvane-e2e-web
artifacts=$(dirname "$program_folder")/artifacts
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
export QTWEBENGINE_DISABLE_SANDBOX=1
unset QT_QPA_PLATFORM
mkdir -m 0700 "$work/runtime" "$work/marks"
mkdir -p "$artifacts"
export XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/data"
cp -r "$program_folder" "$work/folder"
export CORVANE_HOME="$work/folder"

. "$(dirname "$0")/lib/watch.sh"

"$driver" "$work/marks" "$artifacts/web-tab.png" >"$work/driver.log" 2>&1 &
pid=$!
wait_until 'window "Corvane - Fixture Page"' 120 || fail "no window captioned \"Corvane - Fixture Page\""
echo "ok: the caption is \"Corvane - Fixture Page\""
wait_until '[ -e "$work/marks/titled" ]' 30 || fail "the driver did not grab the window"
touch "$work/marks/exit"
wait_until '! kill -0 $pid 2>/dev/null' 30 || fail "the driver did not end"
wait $pid
status=$?
pid=
[ $status -eq 0 ] || fail "the driver ended with $status"
[ -s "$artifacts/web-tab.png" ] || fail "no web-tab.png"
echo "ok: $artifacts/web-tab.png"
