# Sourced by the end-to-end scripts: watching the program from outside.
# Each script sets $work; the driver's output is in $work/driver.log.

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
