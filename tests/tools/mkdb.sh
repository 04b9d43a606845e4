#!/usr/bin/env bash
# corvane-mkdb names each file it creates, and only those: a run on a
# complete program folder prints nothing and changes nothing.
#   mkdb.sh CORVANE-MKDB
set -u
mkdb=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
folder="$work/Corvane"
fail() { echo "FAIL: $*"; exit 1; }

expected() { for f in "$@"; do echo "created $f"; done | sort; }

"$mkdb" "$folder" >"$work/first.out" || fail "the first run ended with $?"
# Every file of the new folder, the database files and pictures among them.
all=$(find "$folder" -type f | sort)
for f in dbFavs.mdb dbHistory.mdb dbLogin.mdb dbMedia.mdb images/dark.bmp images/pale.bmp images/play.png; do
  echo "$all" | grep -qx "$folder/$f" || fail "no $f in the new folder"
done
[ "$(sort "$work/first.out")" = "$(expected $all)" ] || { cat "$work/first.out"; fail "the first run did not name each file once"; }
echo "ok: a new folder: each file named once"

ls -l --time-style=full-iso -R "$folder" >"$work/before"
"$mkdb" "$folder" >"$work/again.out" || fail "the second run ended with $?"
[ ! -s "$work/again.out" ] || { cat "$work/again.out"; fail "a complete folder still printed"; }
ls -l --time-style=full-iso -R "$folder" >"$work/after"
cmp -s "$work/before" "$work/after" || fail "a complete folder was changed"
echo "ok: a complete folder: nothing printed, nothing changed"

rm "$folder/dbLogin.mdb" "$folder/images/pale.bmp"
"$mkdb" "$folder" >"$work/some.out" || fail "the third run ended with $?"
[ "$(sort "$work/some.out")" = "$(expected "$folder/dbLogin.mdb" "$folder/images/pale.bmp")" ] ||
  { cat "$work/some.out"; fail "not just the two missing files were named"; }
echo "ok: two files missing: just those named"
