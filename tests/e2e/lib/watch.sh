# Sourced by the end-to-end scripts: the program's throwaway folder, and
# watching the program from outside. The driver's output goes to
# $work/driver.log, its process id to $pid.

# $work: a copy of the program folder $1 for the program to run on, with a
# runtime folder of its own (a running copy of its own), as
# program-copy.sh makes it, and marks/ for the driver; at exit the driver
# is stopped and $work removed.
start_work() {
  program_folder=$1
  . "$(dirname "${BASH_SOURCE[0]}")/program-copy.sh"
  pid=
  trap '[ -n "$pid" ] && kill $pid 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
  mkdir "$work/marks"
}

fail() { echo "FAIL: $*"; cat "$work/driver.log"; exit 1; }

# Waits up to $2 seconds for the shell test $1 to hold.
wait_until() {
  for _ in $(seq 1 $(( $2 * 5 ))); do
    eval "$1" && return 0
    sleep 0.2
  done
  return 1
}

# A top-level window titled exactly $1 is on the screen.
window() { xwininfo -root -tree 2>/dev/null | grep -q "\"$1\""; }
