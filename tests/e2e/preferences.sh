#!/usr/bin/env bash
# Changes two preferences in the real dialog of the built program under the X
# server xvfb-run gives us, presses "Apply", closes the main window as its
# close box does, starts again: the rows hold the new values and the address
# bar offers only the mode they leave. The dialog's pages are grabbed into
# the build folder's artifacts/ for a person to look at.
#   preferences.sh PROGRAM-FOLDER LOGIN-DRIVER
set -u
program_folder=$1
# The driver of the same tree as the log-in driver (plain or sanitized).
driver=$(dirname "$2")/corvane-e2e-prefs${2##*/corvane-e2e-login}
. "$(dirname "$0")/lib/program-copy.sh"

fail() { echo "FAIL: $*"; cat "$work/run.log"; exit 1; }

timeout 120 "$driver" change "$artifacts" >"$work/run.log" 2>&1 || fail "changing the preferences"
grep -q "^FAIL" "$work/run.log" && fail "a step of the change"
for page in options history backup; do
  [ -s "$artifacts/preferences-$page.png" ] || fail "no preferences-$page.png"
done
echo "ok: two preferences changed, applied, the window closed by its close box"

timeout 120 "$driver" check >"$work/run.log" 2>&1 || fail "the next start"
cat "$work/run.log" | grep -E "^(ok|FAIL):"
echo "ok: the next start loads the new values"
