#!/usr/bin/env bash
# A profile saved, the process killed, and the game started again comes back identical; the
# preference store killed with it holds what was set before the kill (the save mirror, the day's
# tasks date, the settings), so the restart neither loses the mirror nor makes the day's tasks anew.
# Usage: kill_and_restart.sh GAME_BINARY TEST_DIR WORK_DIR
set -euo pipefail
game=$1
here=$2
work=$3
rm -rf "$work"
mkdir -p "$work/data"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
common=(--headless --seed 7 --clock "2026-06-01 10:00:00" --data-dir "$work/data")

"$game" "${common[@]}" --script "$here/buy_then_wait.txt" >"$work/first.log" 2>&1 &
pid=$!
# Saving is off until the continue button, so the first save file is the purchase's (the
# script then idles). Wait for it, at most 300 s (a slow machine under the sanitizers).
for _ in $(seq 1 3000); do
  if [ -s "$work/data/zqkpd.txt" ]; then break; fi
  if ! kill -0 "$pid" 2>/dev/null; then echo "the first run ended before saving:"; cat "$work/first.log"; exit 1; fi
  sleep 0.1
done
[ -s "$work/data/zqkpd.txt" ] || { echo "no save file after the purchase"; cat "$work/first.log"; kill -9 "$pid"; exit 1; }
# The preference store follows on its own writer thread: give it up to 30 s to hold the mirror of
# that save (it takes milliseconds; a game that writes it only at a quit never does).
mirrored() {
  python3 -c 'import json,sys; d=sys.argv[1]; p=json.load(open(d+"/preferences.json")); sys.exit(p.get("strings",{}).get("reszqkpd.txt")!=open(d+"/zqkpd.txt").read())' "$work/data" 2>/dev/null
}
for _ in $(seq 1 150); do mirrored && break; sleep 0.2; done
sleep 0.2
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
cp "$work/data/zqkpd.txt" "$work/saved.txt"
python3 - "$work/data" <<'PY' || exit 1
import json, sys
folder = sys.argv[1]
try:
    prefs = json.load(open(folder + "/preferences.json"))
except (OSError, ValueError) as e:
    sys.exit("the preference store was not written before the kill: %s" % e)
texts, ints = prefs.get("strings", {}), prefs.get("ints", {})
save = open(folder + "/zqkpd.txt").read()
faults = []
if texts.get("reszqkpd.txt") != save:
    faults.append("the save mirror in the preference store is not the save file")
if texts.get("TDT") != "20260601":
    faults.append("the day's tasks date is %r, not '20260601'" % texts.get("TDT"))
for key in ("Lng", "PP1"):
    if key not in ints:
        faults.append("setting %s is missing" % key)
if faults:
    sys.exit("after the kill: " + "; ".join(faults))
PY

"$game" "${common[@]}" --script "$here/restart_check.txt" >"$work/second.log" 2>&1 || {
  echo "the second run failed:"; cat "$work/second.log"; exit 1; }
# The quit of the second run saved the loaded profile again: the very same record.
if ! cmp -s "$work/saved.txt" "$work/data/zqkpd.txt"; then
  echo "the profile that came back differs from the one saved before the kill"
  exit 1
fi
echo "profile identical after kill and restart"
