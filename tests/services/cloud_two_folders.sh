#!/usr/bin/env bash
# Saves to the cloud from one data folder and restores on another, through a quillmere-server
# started here on a free loopback port; then the same game with no server answering.
#   cloud_two_folders.sh GAME SERVER SCRIPTS_DIR WORK_DIR SCREENSHOT_DIR
set -euo pipefail
game=$1 server=$2 scripts=$3 work=$4 shots=$5
rm -rf "$work"
mkdir -p "$work/first" "$work/second" "$work/third" "$shots"
"$server" --listen 127.0.0.1:0 --db "$work/server.db" --port-file "$work/port" --log-level warn &
server_pid=$!
trap 'kill -TERM $server_pid 2>/dev/null || true; wait $server_pid 2>/dev/null || true' EXIT
for _ in $(seq 1 300); do [ -s "$work/port" ] && break; sleep 0.02; done
port=$(cat "$work/port")
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
play() {  # data folder, clock, script, service
  "$game" --headless --seed 7 --clock "$2" --data-dir "$work/$1" --script "$scripts/$3" \
    --screenshot-dir "$shots" --games-service "$4"
}
play first "2026-06-01 10:00:00" cloud_save_first.txt "http://127.0.0.1:$port"
# The same player on another data folder: the device key goes with them.
cp -p "$work/first/device-key" "$work/second/device-key"
play second "2026-06-03 09:00:00" cloud_restore_second.txt "http://127.0.0.1:$port"
# The restored profile is in the second folder's save file already.
cmp -s "$work/first/zqkpd.txt" "$work/second/zqkpd.txt" || { echo "the restored save file differs"; exit 1; }
# A port where nothing listens: everything still works, signed out.
kill -TERM $server_pid; wait $server_pid 2>/dev/null || true
play third "2026-06-01 10:00:00" cloud_signed_out.txt "http://127.0.0.1:$port"
echo "cloud save and restore across two data folders: ok"
