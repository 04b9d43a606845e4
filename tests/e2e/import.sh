#!/usr/bin/env bash
# A person imports a folder of music with odd names in the built program,
# under the X server xvfb-run gives us: File > Add > "Media to Library", the
# folder, "Get Files In Directory", "add folder". The song table then holds
# every file once, as sqlite3 reads it; the refused file is reported.
#   import.sh PROGRAM-FOLDER LOGIN-DRIVER
set -u
command -v sqlite3 >/dev/null || { echo "skipped: no sqlite3"; exit 77; }
driver=$(dirname "$2")/corvane-e2e-import
program_folder=$1
. "$(dirname "$0")/lib/program-copy.sh"

fail() { echo "FAIL: $*"; cat "$work/driver.log"; exit 1; }

# The music: 200 songs in nested folders, odd names, a link loop, a cover
# picture, a title too long to store, and a folder 16 levels down.
music="$work/Music"
for artist in 1 2 3 4; do
  for album in 1 2 3 4 5; do
    mkdir -p "$music/Artist $artist/Album $album"
    touch "$music/Artist $artist/Album $album/cover.jpg"
    for track in $(seq -w 1 10); do
      touch "$music/Artist $artist/Album $album/Artist $artist - Track $album$track.mp3"
    done
  done
done
mkdir -p "$music/odd/AC&DC" "$music/odd/Caf"$'\xe9' "$music/odd/unicode"
touch "$music/odd/AC&DC/AC&DC - Rock.N.Roll!.mpg"
touch "$music/odd/Caf"$'\xe9'"/Caf"$'\xe9'" - Cr"$'\xe8'"me.wav"
touch "$music/odd/unicode/Björk - Jóga.wma" "$music/odd/unicode/the  BEATLES - let   it be.mp3"
touch "$music/odd/Art - $(printf 'x%.0s' $(seq 1 81)).mp3"
ln -s ../.. "$music/odd/unicode/loop"
deep="$music"
for level in $(seq 1 16); do deep="$deep/level $level"; done
mkdir -p "$deep"
touch "$deep/too deep.mp3" "$(dirname "$deep")/deep enough.mp3"
expected_listed=206 # 200 + 4 odd + the refused one + deep enough
expected_rows=205

timeout 150 "$driver" "$artifacts" "$music" >"$work/driver.log" 2>&1 || fail "the driver"
grep -q "driver: total files $expected_listed\$" "$work/driver.log" || fail "not $expected_listed files listed"
[ "$(grep -c '^driver: listed ' "$work/driver.log")" -eq $expected_listed ] || fail "the list is not $expected_listed entries"
grep -q 'too deep' "$work/driver.log" && fail "a file 16 levels down was listed"
echo "ok: the walk listed $expected_listed files once each, 15 levels deep and no deeper"
grep -q 'driver: message "Adding Media": 1 file was not added: the path is longer than 255 characters, or the artist or title longer than 80.' \
  "$work/driver.log" || fail "the refused file was not reported"
echo "ok: the refused file is reported"

db="$work/folder/dbMedia.mdb"
rows=$(sqlite3 "$db" "SELECT COUNT(*) FROM tblSong")
[ "$rows" -eq $expected_rows ] || fail "$rows songs, not $expected_rows"
distinct=$(sqlite3 "$db" "SELECT COUNT(DISTINCT FilePath) FROM tblSong")
[ "$distinct" -eq $expected_rows ] || fail "a path stored twice"
first_last=$(sqlite3 "$db" "SELECT MIN(SongID) || '-' || MAX(SongID) FROM tblSong")
[ "$first_last" = "1-$expected_rows" ] || fail "SongIDs $first_last"
check() {
  got=$(sqlite3 "$db" "SELECT artist || '|' || title FROM tblSong WHERE FilePath LIKE '%$1'")
  [ "$got" = "$2" ] || fail "$1 stored as '$got', not '$2'"
}
check "Rock.N.Roll!.mpg" "Ac+dc|Rock N Roll [Video]"
check "Jóga.wma" "Björk|Jóga"
check "let   it be.mp3" "The Beatles|Let It Be"
check "Artist 3 - Track 207.mp3" "Artist 3|Track 207"
check "deep enough.mp3" "Unknown|Deep Enough"
latin1=$(sqlite3 "$db" "SELECT COUNT(*) FROM tblSong WHERE FilePath LIKE '%/odd/Caf%Cr%me.wav'")
[ "$latin1" -eq 1 ] || fail "the name in Latin-1 was not added"
sqlite3 "$db" "SELECT SongID, FilePath, artist, title FROM tblSong WHERE FilePath LIKE '%/odd/%'" | sed 's/^/  /'
echo "ok: sqlite3 shows every file once, SongIDs 1 to $expected_rows, names cleaned"
for shot in addmedia-searching addmedia-listed addmedia-main; do
  [ -s "$artifacts/$shot.png" ] || fail "no $shot.png"
done
echo "ok: $artifacts/addmedia-searching.png, addmedia-listed.png, addmedia-main.png"
