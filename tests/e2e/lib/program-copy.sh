# Sourced by the end-to-end scripts that run a driver on a copy of the
# program folder: $program_folder is the built one. Sets $work (removed at
# exit), $artifacts (the build folder's artifacts/, kept for a person to look
# at), a runtime folder of its own, the user's data and configuration folders
# of its own (the program makes itself the user's program for MP3 files
# there) and CORVANE_HOME on the copy.
artifacts=$(dirname "$program_folder")/artifacts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QTWEBENGINE_DISABLE_SANDBOX=1
unset QT_QPA_PLATFORM
mkdir -m 0700 "$work/runtime"
mkdir -p "$artifacts"
export XDG_RUNTIME_DIR="$work/runtime"
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
cp -r "$program_folder" "$work/folder"
export CORVANE_HOME="$work/folder"
