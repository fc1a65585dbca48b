#!/usr/bin/env bash
# "cmake --install" into a fresh prefix: the programs, the packs, the desktop entry, the metainfo
# and the icons land where a desktop looks for them and pass the desktop's validators, and the
# installed program finds its packs in the installed share folder.
set -euo pipefail
cmake="$1"
build="$2"
built_packs="$3"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
prefix="$dir/prefix"
id=net.kirra.Kirra

"$cmake" --install "$build" --prefix "$prefix" >/dev/null || fail "the install failed"

for program in kirra kirra-service kirra-tournament kirra-selfplay kirra-service-load; do
  [[ -x "$prefix/bin/$program" ]] || fail "bin/$program is not installed"
done
packs=0
for pack in "$built_packs"/*.rcc; do
  cmp -s "$pack" "$prefix/share/kirra/$(basename "$pack")" || fail "$(basename "$pack") is not in share/kirra"
  packs=$((packs + 1))
done
[[ $packs -ge 6 ]] || fail "only $packs packs were built"
cmp -s "$built_packs/QivRadio.rad" "$prefix/share/kirra/QivRadio.rad" || fail "the station list is not in share/kirra"

# The installed club server finds its radio and music in the share folder.
"$prefix/bin/kirra-service" --port 0 --db "$dir/club.sqlite" >"$dir/service.out" 2>&1 &
service=$!
for _ in $(seq 100); do grep -q "^listening on" "$dir/service.out" && break; sleep 0.1; done
port=$(awk '/^listening on/ {print $3}' "$dir/service.out")
[[ -n "$port" ]] || { kill $service; fail "the installed club server did not start: $(cat "$dir/service.out")"; }
served=$(python3 -c "import sys, urllib.request as u; print(u.urlopen(sys.argv[1]).read().decode('cp1251'))" \
  "http://127.0.0.1:$port/radio" 2>&1) || true
tracks=$(python3 -c "import sys, urllib.request as u; print(u.urlopen(sys.argv[1]).read().decode())" \
  "http://127.0.0.1:$port/playlist/_playlist.html" 2>&1) || true
kill $service
grep -q "^RUS#RUS0001#" <<<"$served" || fail "the installed club server lists no stations: $served"
[[ $(grep -c "~.*\.mp3$" <<<"$tracks") -ge 5 ]] || fail "the installed club server offers no music: $tracks"

desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$metainfo" >"$dir/appstream" 2>&1 || fail "the metainfo does not validate: $(cat "$dir/appstream")"
grep -qx "Icon=$id" "$desktop" || fail "the entry names another icon"
grep -qx "Exec=kirra" "$desktop" || fail "the entry starts another program"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo launches another entry"
grep -q "<binary>kirra</binary>" "$metainfo" || fail "the metainfo names another program"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" || fail "the metainfo's licence is not the program's"
grep -q "Version 3, 29 June 2007" "$(dirname "$0")/../../LICENSE" || fail "LICENSE is not the GPL version 3"

icons="$prefix/share/icons/hicolor"
grep -q "<svg" "$icons/scalable/apps/$id.svg" || fail "no scalable icon"
# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*2^24+$2*2^16+$3*2^8+$4, $5*2^24+$6*2^16+$7*2^8+$8 }'; }
for side in 16 24 32 48 64 128 256; do
  icon="$icons/${side}x${side}/apps/$id.png"
  [[ "$(head -c 4 "$icon" | tail -c 3)" == "PNG" ]] || fail "no $side pixel icon"
  [[ "$(png_size "$icon")" == "${side}x${side}" ]] || fail "the $side pixel icon is $(png_size "$icon")"
done

# Nothing beside the program nor in the data folder or its parent holds a pack, so the calendar
# pack can come only from the share folder.
kirra="$prefix/bin/kirra"
"$kirra" --demo 0 --screenshot "$dir/menu.png" --data-dir "$dir/home/data" 2>/dev/null || fail "the installed program did not run"
[[ "$(head -c 4 "$dir/menu.png" | tail -c 3)" == "PNG" ]] || fail "no picture of the menu"
"$kirra" --calendar 2025-05-08 2025-05-08 --data-dir "$dir/home/data" >"$dir/out" 2>/dev/null || fail "the installed calendar pack was not found"
grep -q "^page"$'\t'"8"$'\t' "$dir/out" || fail "the listing has no page: $(cat "$dir/out")"
rm "$prefix/share/kirra/QivCalendar01.rcc"
set +e
"$kirra" --calendar 2025-05-08 2025-05-08 --data-dir "$dir/home/data" >/dev/null 2>&1
[[ $? == 1 ]] || fail "the calendar was found without the installed pack"
echo "install tree: all passed"
