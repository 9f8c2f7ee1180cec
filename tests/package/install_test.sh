#!/usr/bin/env bash
# Installs the quillmere and quillmere-server packages into a scratch root (dpkg -x, so nothing
# of the machine changes), checks what they hold, plays the installed game headless on a short
# script as a player with an empty home, runs the installed server from its own configuration
# file on a free loopback port through a sign-in, and checks both packages with lintian.
#   install_test.sh PACKAGE_DIR WORK_DIR SCRIPT SOURCE_DIR
set -euo pipefail
packages=$1
work=$2
script=$3
source=$4

fail() {
    echo "package_install: $*" >&2
    exit 1
}
for tool in dpkg-deb lintian desktop-file-validate appstreamcli python3; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps installs it)"
done
game_deb=$(ls -t "$packages"/quillmere_*.deb 2>/dev/null | head -n 1 || true)
server_deb=$(ls -t "$packages"/quillmere-server_*.deb 2>/dev/null | head -n 1 || true)
[ -n "$game_deb" ] && [ -n "$server_deb" ] ||
    fail "no packages in $packages: \`make package\` builds them (\`make test\` does it first)"

# Packages left from older sources would test what is no longer there.
newer=$(find "$source/src" "$source/server" "$source/content" "$source/assets" "$source/packaging" -type f \
    -newer "$game_deb" -print -quit)
[ -z "$newer" ] || fail "the packages in $packages are older than $newer: \`make package\` builds them anew"

rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd -P)
root=$work/root
dpkg-deb -x "$game_deb" "$root"
dpkg-deb -x "$server_deb" "$root"

echo "== what the packages hold"
for f in usr/games/quillmere usr/share/games/quillmere/content/catalog usr/share/games/quillmere/content/lang \
    usr/share/games/quillmere/assets/ui usr/share/games/quillmere/assets/sounds \
    usr/share/applications/quillmere.desktop usr/share/metainfo/net.quillmere.Quillmere.metainfo.xml \
    usr/share/icons/hicolor/16x16/apps/quillmere.png usr/share/icons/hicolor/48x48/apps/quillmere.png \
    usr/share/icons/hicolor/256x256/apps/quillmere.png usr/share/icons/hicolor/scalable/apps/quillmere.svg \
    usr/share/man/man6/quillmere.6.gz usr/share/doc/quillmere/copyright \
    usr/sbin/quillmere-server lib/systemd/system/quillmere-server.service etc/quillmere/quillmere-server.conf \
    usr/share/man/man8/quillmere-server.8.gz usr/share/doc/quillmere-server/copyright; do
    [ -e "$root/$f" ] || fail "/$f is missing from the packages"
done
for deb in "$game_deb" "$server_deb"; do
    echo "$(basename "$deb"): $(stat -c %s "$deb") bytes, installed $(dpkg-deb -f "$deb" Installed-Size) KiB"
    echo "  Depends: $(dpkg-deb -f "$deb" Depends)"
done
# The library dependencies are found by dpkg-shlibdeps, not written by hand.
dpkg-deb -f "$game_deb" Depends | grep -q 'libsdl2-2.0-0' || fail "quillmere does not depend on libsdl2-2.0-0"
dpkg-deb -f "$server_deb" Depends | grep -q 'libsqlite3-0' || fail "quillmere-server does not depend on libsqlite3-0"
dpkg-deb -I "$server_deb" conffiles | grep -qx /etc/quillmere/quillmere-server.conf ||
    fail "the server's configuration file is no conffile"
unit=$root/lib/systemd/system/quillmere-server.service
for line in DynamicUser=yes User=quillmere-server StateDirectory=quillmere-server NoNewPrivileges=yes \
    ProtectSystem=strict ProtectHome=yes PrivateTmp=yes \
    'ExecStart=/usr/sbin/quillmere-server --config /etc/quillmere/quillmere-server.conf'; do
    grep -qxF "$line" "$unit" || fail "the unit lacks $line"
done
desktop-file-validate "$root/usr/share/applications/quillmere.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net --explain "$root/usr/share/metainfo/net.quillmere.Quillmere.metainfo.xml" >"$work/appstream.txt" 2>&1 ||
    { cat "$work/appstream.txt"; fail "the AppStream metadata is not valid"; }

echo "== the installed game"
game=$root/usr/games/quillmere
# It finds its data beside itself, not in the tree it was built from.
"$game" --help | grep -qF -- "$root/usr/share/games/quillmere/content" ||
    fail "the installed game does not read the content installed beside it: $("$game" --help | grep -- --content-dir)"
home=$work/home
mkdir -p "$home" "$work/shots"
touch "$work/before"
env -i PATH=/usr/bin:/bin HOME="$home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$game" --headless --seed 7 --clock "2026-06-01 10:00:00" --script "$script" --screenshot-dir "$work/shots" \
    >"$work/game.txt" 2>&1 || { cat "$work/game.txt"; fail "the installed game did not play the script"; }
data=$home/.local/share/quillmere
[ -f "$data/zqkpd.txt" ] || fail "the installed game kept no save in $data"
[ -f "$work/shots/installed_menu.png" ] || fail "the installed game wrote no screenshot"
# It wrote into the player's data folder and nowhere else of the home or of the installed tree.
outside=$(find "$home" "$root" -newer "$work/before" -type f ! -path "$data/*")
[ -z "$outside" ] || fail "the installed game wrote outside $data: $outside"

echo "== the installed server"
server=$root/usr/sbin/quillmere-server
conf=$work/quillmere-server.conf
# The installed configuration file, moved to this test's free ports and folders: every line of it
# must still read.
sed -e 's|^listen = .*|listen = "127.0.0.1:0"|' -e "s|^db = .*|db = \"$work/server.db\"|" \
    -e 's|^chat-listen = .*|chat-listen = "127.0.0.1:0"|' "$root/etc/quillmere/quillmere-server.conf" >"$conf"
echo "port-file = \"$work/port\"" >>"$conf"
"$server" --config "$conf" >"$work/server.txt" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
for _ in $(seq 1 200); do
    [ -s "$work/port" ] && break
    kill -0 "$pid" 2>/dev/null || { cat "$work/server.txt"; fail "the installed server did not start"; }
    sleep 0.1
done
[ -s "$work/port" ] || { cat "$work/server.txt"; fail "the installed server wrote no port in 20 s"; }
grep -q "chat relay on 127.0.0.1:" "$work/server.txt" || fail "the chat relay of the configuration file did not start"
python3 - "$(cat "$work/port")" <<'PY' || fail "the sign-in to the installed server failed"
import json, sys, urllib.request
base = f"http://127.0.0.1:{sys.argv[1]}"
req = urllib.request.Request(base + "/v1/signin", data=json.dumps({"device_key": "ab" * 32}).encode(),
                             headers={"Content-Type": "application/json"}, method="POST")
with urllib.request.urlopen(req, timeout=10) as r:
    assert r.status == 201, r.status
    signin = json.load(r)
me = urllib.request.Request(base + "/v1/me", headers={"Authorization": "Bearer " + signin["token"]})
with urllib.request.urlopen(me, timeout=10) as r:
    assert r.status == 200 and json.load(r)["player_id"] == signin["player_id"]
print("signed in as", signin["display_name"])
PY
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
trap - EXIT
[ "$status" -eq 0 ] || { cat "$work/server.txt"; fail "the installed server ended with $status after SIGTERM"; }

echo "== lintian"
lintian --fail-on error --tag-display-limit 0 "$game_deb" "$server_deb" >"$work/lintian.txt" 2>&1 || {
    cat "$work/lintian.txt"
    fail "lintian found errors in the packages"
}
cat "$work/lintian.txt"
echo "package_install: both packages install, play and serve; lintian shows no error"
