#!/usr/bin/env bash
# The program's headless switches as scripts use them: a demo game for a club member, the menu's
# screenshot, and the orderly stop on a damaged club file.
set -euo pipefail
kirra="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$kirra" --demo 1 --as Tester --data-dir "$dir/a" --records "$dir/deals.jsonl" 2>/dev/null || fail "the demo game did not end well"
member="$(head -n 1 "$dir/a/Kirra.clb")"
[[ "$member" == "Tester "* ]] || fail "the member is not the club's first: $member"
[[ "${member:30:7}" == "      1" ]] || fail "the member's games are not 1: $member"
entries="$(grep -c 'L#########' "$dir/a/History/Kirra_I0001.hst")"
[[ "$entries" == 1 ]] || fail "the history holds $entries entries"
grep -q '^{"game":1,"deal":1,' "$dir/deals.jsonl" || fail "no record of the first deal"
tail -n 1 "$dir/deals.jsonl" | grep -q '"gameOver":true' || fail "the last record does not end the game"
[[ "$(grep -c '"gameOver":true' "$dir/deals.jsonl")" == 1 ]] || fail "more than one deal ended the game"

# The recorded deals in the replay window, saved after a few steps; a record cut short is refused
# with exit code 2 and one line.
"$kirra" --replay "$dir/deals.jsonl" --deal 1 --replay-steps 12 --screenshot "$dir/replay.png" --data-dir "$dir/a" 2>/dev/null ||
  fail "the replay run failed"
[[ "$(head -c 4 "$dir/replay.png" | tail -c 3)" == "PNG" ]] || fail "no picture of the replay"
head -c 200 "$dir/deals.jsonl" >"$dir/cut.jsonl"
rc=0
"$kirra" --replay "$dir/cut.jsonl" --data-dir "$dir/a" 2>"$dir/message" || rc=$?
[[ "$rc" == 2 && "$(grep -c "^kirra:" "$dir/message")" == 1 ]] || fail "a damaged record file gave $rc: $(cat "$dir/message")"
grep -q -- "--replay cannot read" "$dir/message" || fail "the replay said: $(cat "$dir/message")"

"$kirra" --demo 0 --screenshot "$dir/menu.png" --data-dir "$dir/b" 2>/dev/null || fail "the menu run failed"
[[ "$(head -c 4 "$dir/menu.png" | tail -c 3)" == "PNG" ]] || fail "no picture of the menu"
[[ -f "$dir/b/Kirra.clb" && -f "$dir/b/Kirra.net" ]] || fail "a fresh folder got no club files"

# One changed byte in a member line: the program stops, and neither the club file nor the
# settings are written.
sed -i '3s/^#/X/' "$dir/b/Kirra.net"
cp "$dir/b/Kirra.net" "$dir/damaged"
rm "$dir/b/Kirra.ini"
if "$kirra" --demo 0 --data-dir "$dir/b" 2>"$dir/message"; then fail "a damaged club file was accepted"; fi
grep -q "Kirra.net" "$dir/message" || fail "the message does not name the file: $(cat "$dir/message")"
cmp -s "$dir/b/Kirra.net" "$dir/damaged" || fail "the damaged file was changed"
[[ ! -e "$dir/b/Kirra.ini" ]] || fail "the settings were written"
# Switches that cannot be followed: one clear line and a failed exit, before anything is written.
while IFS='|' read -r args expected; do
  # shellcheck disable=SC2086
  if "$kirra" $args --data-dir "$dir/c" 2>"$dir/message"; then fail "accepted: $args"; fi
  grep -q -- "$expected" "$dir/message" || fail "$args said: $(cat "$dir/message")"
done <<'CASES'
--demo many|--demo needs a number
--demo -1|--demo needs a number
--demo 1 --as 01234567890123456789X|--as needs a name
--as Tester|--as plays for a member in a --demo run only
--demo 0 --records /|--records cannot write
--login Ann:secret1|--login plays account games in a --demo run only
--demo 1 --login Ann|--login needs NICK:PASSWORD
--demo 1 --as Ann --login Ann:secret1|--login plays account games, not
--demo 0 --service ftp://club.example.org|--service needs an http
CASES
[[ ! -e "$dir/c" ]] || fail "a refused run made the data folder"
echo "headless switches: all passed"
