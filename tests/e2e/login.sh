#!/usr/bin/env bash
# Creates a user with the wizard and logs in, in the built program under the
# X server xvfb-run gives us, and watches the windows from outside; checks
# that a second start hands its command line over, and that no password
# reached the disk.
#   login.sh PROGRAM-FOLDER LOGIN-DRIVER
# Needs the session keyring scripts/test.sh starts; skipped without it.
set -u
[ -n "${CORVANE_TEST_SECRET_SERVICE:-}" ] || { echo "skipped: no secret service"; exit 77; }
program_folder=$1
driver=$2
. "$(dirname "$0")/lib/watch.sh"
start_work "$program_folder"

user=e2e-user-$$
password=e2e-login-password-$$
site_password=e2e-site-password-$$
"$driver" "$work/marks" "$user" "$password" "$site_password" >"$work/driver.log" 2>&1 &
pid=$!

wait_until 'window Login' 30 || fail "no Login window"
echo "ok: Login window"
wait_until '[ -e "$work/marks/shown" ] && window "Corvane - Music Player"' 60 ||
  fail "no Corvane - Music Player window after creating a user and logging in"
echo "ok: Corvane - Music Player window after the wizard and the log-in"

# A second start while the first runs: it hands its command line over and
# ends once the first has carried it out.
timeout 20 "$program_folder/corvane" >"$work/second.log" 2>&1
status=$?
[ $status -ne 124 ] || fail "the second start did not end"
[ $status -eq 0 ] || { cat "$work/second.log"; fail "the second start's command line was not handed over ($status)"; }
kill -0 $pid 2>/dev/null || fail "the first copy ended"
echo "ok: a second start hands over and ends while the first runs"

touch "$work/marks/log-out"
wait_until '[ -e "$work/marks/shown-again" ]' 60 || fail "no main window after logging out and in again"
window "Corvane - Music Player" || fail "the main window is not on the screen after logging in again"
echo "ok: logged out and in again"

touch "$work/marks/exit"
wait_until '! kill -0 $pid 2>/dev/null' 30 || fail "the program did not end at Exit"
wait $pid
status=$?
pid=
[ $status -eq 0 ] || fail "the program ended with $status"
echo "ok: Exit ends the program"

for secret in "$password" "$site_password"; do
  if cat "$work/folder"/dbLogin.mdb* | grep -a -q -F "$secret"; then fail "a password in the login file"; fi
done
cat "$work/folder"/dbLogin.mdb* | grep -a -q -F "$user" || fail "no user in the login file"
echo "ok: no password in the login file"
