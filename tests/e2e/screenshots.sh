#!/usr/bin/env bash
# The main window after an automatic log-in, grabbed by the program itself at
# 1280 x 1024 and at its minimum size, and the about box, under the X server
# xvfb-run gives us.
# The pictures stay in the build folder's artifacts/ for a person to look at.
#   screenshots.sh PROGRAM-FOLDER LOGIN-DRIVER
set -u
program_folder=$1
shots_driver=$(dirname "$2")/corvane-e2e-shots
. "$(dirname "$0")/lib/program-copy.sh"

timeout 120 "$shots_driver" "$artifacts" 1280x1024 min || { echo "FAIL: the driver"; exit 1; }
for shot in main-1280x1024 main-min about; do
  [ -s "$artifacts/$shot.png" ] || { echo "FAIL: no $shot.png"; exit 1; }
  echo "ok: $artifacts/$shot.png"
done
