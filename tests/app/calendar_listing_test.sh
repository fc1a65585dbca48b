#!/usr/bin/env bash
# "kirra --calendar FROM TO" as scripts use it: the days' lines, bad dates, and a missing pack.
set -euo pipefail
kirra="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$kirra" --calendar 2025-05-08 2025-05-10 --data-dir "$dir/data" >"$dir/out" 2>/dev/null || fail "the listing failed"
expect() { grep -qxF "$1" "$dir/out" || fail "missing line: $1"; }
tab=$'\t'
expect "date${tab}2025-05-08"
expect "page${tab}9${tab}May${tab}R_02${tab}Taurus"
expect "year${tab}R_VOSSNAK${tab}Year of the Snake"
expect "holiday${tab}09.05.1945${tab}RUS${tab}R_VICTORY${tab}Victory Day (80-year anniversary, Russian holiday)"
[[ "$(grep -c '^date' "$dir/out")" == 3 ]] || fail "not three days"
[[ "$(grep -c '^holiday' "$dir/out")" == 2 ]] || fail "not two holidays"
[[ "$(tail -n 1 "$dir/out")" == "year${tab}R_VOSSNAK${tab}Year of the Snake" ]] || fail "10 May has a holiday"

while IFS='|' read -r from to; do
  # shellcheck disable=SC2086
  if "$kirra" --calendar $from $to --data-dir "$dir/data" 2>"$dir/message"; then fail "accepted: $from $to"; fi
  grep -q -- "--calendar needs two dates" "$dir/message" || fail "$from $to said: $(cat "$dir/message")"
done <<'CASES'
2025-05-10|2025-05-08
2025-13-01|2025-12-31
yesterday|2025-05-08
2025-05-08|
CASES
set +e
"$kirra" --calendar 2025-05-10 2025-05-08 --data-dir "$dir/data" 2>/dev/null
[[ $? == 2 ]] || fail "bad dates do not exit with 2"

# A copy of the program with no pack beside it.
mkdir "$dir/bin"
cp "$kirra" "$dir/bin/kirra"
"$dir/bin/kirra" --calendar 2025-05-08 2025-05-08 --data-dir "$dir/bare" >"$dir/out" 2>"$dir/message"
[[ $? == 1 ]] || fail "a missing pack does not exit with 1"
grep -q "calendar pack QivCalendar01.rcc is missing" "$dir/message" || fail "the pack's absence said: $(cat "$dir/message")"
[[ ! -s "$dir/out" ]] || fail "a listing without the pack"
echo "calendar listing: all passed"
