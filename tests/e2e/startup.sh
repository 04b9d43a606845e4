#!/usr/bin/env bash
# Starts the built program as a person would, under the X server xvfb-run
# gives us, and looks at the windows it opens.
#   startup.sh PROGRAM-FOLDER
set -u
program_folder=$1
work=$(mktemp -d)
trap 'kill $pid 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
export QTWEBENGINE_DISABLE_SANDBOX=1
unset QT_QPA_PLATFORM
mkdir -m 0700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" # a running copy of its own

# Waits up to $2 seconds for a top-level window titled exactly $1.
wait_for_window() {
  for _ in $(seq 1 $(( $2 * 5 ))); do
    xwininfo -root -tree 2>/dev/null | grep -q "\"$1\"" && return 0
    sleep 0.2
  done
  return 1
}

fail() { echo "FAIL: $*"; exit 1; }

# A complete program folder: the log-in form comes up.
cp -r "$program_folder" "$work/complete"
CORVANE_HOME="$work/complete" "$program_folder/corvane" >"$work/complete.log" 2>&1 &
pid=$!
wait_for_window "Login" 30 || { cat "$work/complete.log"; fail "no Login window"; }
kill $pid; wait $pid 2>/dev/null
echo "ok: Login window with all database files present"

# One database file gone: the message, and no log-in form.
cp -r "$program_folder" "$work/broken"
rm "$work/broken/dbLogin.mdb"
CORVANE_HOME="$work/broken" "$program_folder/corvane" >"$work/broken.log" 2>&1 &
pid=$!
wait_for_window "Database missing..." 30 || { cat "$work/broken.log"; fail "no Database missing... window"; }
xwininfo -root -tree | grep -q '"Login"' && fail "a Login window next to the message"
kill $pid; wait $pid 2>/dev/null
echo "ok: Database missing... without a Login window"
