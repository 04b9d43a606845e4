# Sourced by the end-to-end scripts that drive the program in a folder of
# their own: a copy of the built program folder ($1) that CORVANE_HOME points
# at, a runtime folder of its own, and artifacts/ beside the program folder
# for the pictures a person looks at. Sets program_folder, artifacts, work.
program_folder=$1
artifacts=$(dirname "$program_folder")/artifacts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QTWEBENGINE_DISABLE_SANDBOX=1
unset QT_QPA_PLATFORM
mkdir -m 0700 "$work/runtime"
mkdir -p "$artifacts"
export XDG_RUNTIME_DIR="$work/runtime"
cp -r "$program_folder" "$work/folder"
export CORVANE_HOME="$work/folder"
