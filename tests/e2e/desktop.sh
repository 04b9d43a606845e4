#!/usr/bin/env bash
# What the desktop sees of the built program, started as a person would under
# the X server xvfb-run gives us, on a session bus of its own: the song
# playing in the player's Metadata on the bus while "Show what I'm listening
# to" is on (and emptied by Stop), nothing there while it is off, and the
# program as the user's program for MP3 files, which the desktop's own tools
# use to open one.
#   desktop.sh PROGRAM-FOLDER LOGIN-DRIVER
set -u
# The bus and the secret store on it run in a throwaway HOME and runtime
# folder, the store unlocked as in a desktop session (a store the bus had to
# start itself would find the caller's and never answer).
if [ -z "${CORVANE_E2E_OWN_BUS:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "skipped: no dbus-run-session"; exit 77; }
  home=$(mktemp -d)
  mkdir -m 0700 "$home/runtime"
  HOME="$home" XDG_RUNTIME_DIR="$home/runtime" CORVANE_E2E_OWN_BUS=1 dbus-run-session -- bash "$0" "$@"
  status=$?
  rm -rf "$home"
  exit $status
fi
unset GNOME_KEYRING_CONTROL
if command -v gnome-keyring-daemon >/dev/null; then
  printf %s throwaway-keyring-password |
    gnome-keyring-daemon --unlock --components=secrets --daemonize >/dev/null
fi
for tool in gdbus gio sqlite3 gst-launch-1.0; do
  command -v $tool >/dev/null || { echo "skipped: no $tool"; exit 77; }
done
program_folder=$1
. "$(dirname "$0")/lib/watch.sh"
start_work "$program_folder"
: >"$work/driver.log" # what fail shows: the program's output
history="$work/folder/dbHistory.mdb"

# Ann logs in automatically (that needs no password).
sqlite3 "$work/folder/dbLogin.mdb" \
  "INSERT INTO tblLogin VALUES ('Ann', 'unused', 'True', 'True', ' ', ' ', ' ', ' ', ' ', ' ')"
mkdir "$work/music"
song() { # NAME SECONDS: an MP3 of a tone
  gst-launch-1.0 -q audiotestsrc num-buffers=$(( $2 * 100 )) samplesperbuffer=441 ! \
    audio/x-raw,rate=44100,channels=2 ! lamemp3enc ! xingmux ! filesink location="$work/music/$1"
}
song "Abba - Waterloo.mp3" 20 &
first=$!
song "Queen - Bohemian Rhapsody.mp3" 20 || fail "gst-launch-1.0 could not write an MP3"
wait $first || fail "gst-launch-1.0 could not write an MP3"

player() { # METHOD [ARGUMENT...] of the program's player on the bus
  gdbus call --session --dest org.mpris.MediaPlayer2.corvane --object-path /org/mpris/MediaPlayer2 "$@" 2>/dev/null
}
property() { player --method org.freedesktop.DBus.Properties.Get org.mpris.MediaPlayer2.Player "$1"; }
has() { property Metadata | grep -q -F -- "$1"; }
empty_metadata() { [ "$(property Metadata)" = "(<@a{sv} {}>,)" ]; }
start() { # the program with a song on its command line
  "$program_folder/corvane" "$work/music/Abba - Waterloo.mp3" >>"$work/driver.log" 2>&1 &
  pid=$!
}
stop_program() {
  kill $pid
  wait $pid 2>/dev/null
  pid=
  # Its name goes with its connection to the bus.
  wait_until '! gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.NameHasOwner org.mpris.MediaPlayer2.corvane | grep -q true' 30 ||
    fail "the player's name stayed on the bus"
}

# Record 11 on: the song playing is the player's metadata, with the
# messenger's text (its "\0" are two characters each, shown doubled here).
sqlite3 "$history" "UPDATE tblHistory SET HistoryText = 'True' WHERE HistoryID = 11"
start
wait_until "has \"'xesam:title': <'Waterloo'>\"" 120 || fail "no Waterloo in the Metadata: $(property Metadata)"
metadata=$(property Metadata)
for part in "'xesam:artist': <['Abba ']>" \
  "'corvane:nowPlayingMessage': <'\\\\0Music\\\\01\\\\0{0} - {1} {2}\\\\0Abba \\\\0Waterloo\\\\0\\\\0\\\\0'>" \
  "'mpris:trackid': <objectpath '/org/corvane/Track/"; do
  grep -q -F -- "$part" <<<"$metadata" || fail "no $part in $metadata"
done
echo "ok: the song that started is the player's Metadata: $metadata"

# The desktop's tool names the program for MP3 files; opening one with it
# hands the file to the copy that runs, and that song plays next.
default=$(gio mime audio/mpeg | sed -n 's/^Default application for .audio\/mpeg.: //p')
[ "$default" = "corvane.desktop" ] || fail "the program for MP3 files is '$default': $(gio mime audio/mpeg)"
echo "ok: gio mime audio/mpeg answers corvane.desktop"
gio open "$work/music/Queen - Bohemian Rhapsody.mp3" || fail "gio open"
wait_until "has \"'xesam:title': <'Bohemian Rhapsody'>\"" 60 ||
  fail "the song opened with gio open does not play: $(property Metadata)"
echo "ok: a file opened by gio open plays in the copy that runs"

player --method org.mpris.MediaPlayer2.Player.Stop >/dev/null || fail "Stop over the bus"
wait_until empty_metadata 30 || fail "Stop left the Metadata: $(property Metadata)"
echo "ok: Stop empties the Metadata"
stop_program

# Record 11 off: a song starts (the history has it), and the Metadata stays
# empty while it plays on.
sqlite3 "$history" "UPDATE tblHistory SET HistoryText = 'False' WHERE HistoryID = 11"
songs_played() { sqlite3 "$history" "SELECT COUNT(*) FROM tblHistory WHERE HistoryType = 'Music'"; }
played=$(songs_played)
start
wait_until '[ "$(songs_played)" -gt $played ]' 120 || fail "no song started with the preference off"
wait_until 'property Metadata >/dev/null' 30 || fail "the player is not on the bus"
for _ in $(seq 1 10); do
  empty_metadata || fail "the Metadata is not empty with the preference off: $(property Metadata)"
  sleep 0.2
done
echo "ok: with the preference off the Metadata stays empty while a song plays"
stop_program
