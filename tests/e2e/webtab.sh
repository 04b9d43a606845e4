#!/usr/bin/env bash
# The built program, under the X server xvfb-run gives us, opens a page of a
# loopback server typed into its address box; from outside, the window's
# caption must become "Corvane - " and the page's title. The window as it
# looks then stays in the build folder's artifacts/.
#   webtab.sh PROGRAM-FOLDER LOGIN-DRIVER
set -u
program_folder=$1
# The driver of the same tree as the log-in driver (plain or sanitized).
driver=$(dirname "$2")/corvane-e2e-web${2##*/corvane-e2e-login}
. "$(dirname "$0")/lib/watch.sh"
start_work "$program_folder"
export XDG_DATA_HOME="$work/data" # the user's browser profile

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
