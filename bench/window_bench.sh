#!/usr/bin/env bash
# CPU per second of the still main menu and of a fight, in a window under Xvfb with SDL's
# software renderer, at 1280x720 and 1920x1080, side by side with SuperTux at its title menu
# under the same X server and renderer: the note quotes ratios, not lone figures.
# Usage: bench/window_bench.sh [GAME_BINARY]   (SPAN=seconds measured, default 10; FIGHT_SPAN=3)
# Installs xvfb and supertux (Debian packages) when missing; the X server listens on a local
# socket only.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "${1:-$here/../build/release/quillmere}")
span=${SPAN:-10}
supertux=/usr/games/supertux2

install() {
  if [ "$(id -u)" = 0 ]; then apt-get install -y --no-install-recommends "$@"; else sudo apt-get install -y --no-install-recommends "$@"; fi
}
command -v Xvfb >/dev/null || install xvfb
[ -x "$supertux" ] || install supertux

work=$(mktemp -d)
xpid=
cleanup() { [ -n "$xpid" ] && kill "$xpid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
hz=$(getconf CLK_TCK)
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Percent of one core that process $1 spends over $span seconds, once file $2 exists.
measure() {
  local pid=$1 mark=$2 span=${3:-$span}
  for _ in $(seq 1 1800); do [ -e "$mark" ] && break; kill -0 "$pid" 2>/dev/null || { echo "ended early"; return; }; sleep 0.1; done
  [ -e "$mark" ] || { echo "no mark"; return; }
  sleep 0.5
  local a t0 b t1
  a=$(ticks "$pid"); t0=$(date +%s.%N)
  sleep "$span"
  b=$(ticks "$pid"); t1=$(date +%s.%N)
  awk -v a="$a" -v b="$b" -v t0="$t0" -v t1="$t1" -v hz="$hz" 'BEGIN { printf "%.1f", (b - a) / hz / (t1 - t0) * 100 }'
}

# The game's clock is pinned, so a run does not depend on the hour it is made at: the lake by
# day, and at night (the night sky is one more full-screen layer).
day="2026-06-01 10:00:00"
night="2026-06-01 23:00:00"

ours() {  # script size [span] [clock] -> percent
  local script=$1 size=$2 dir="$work/q$RANDOM"
  mkdir -p "$dir"
  SDL_RENDER_DRIVER=software SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --fresh-data --data-dir "$dir/data" \
    --seed 7 --clock "${4:-$day}" --window-size "$size" --script "$here/window/$script" --screenshot-dir "$dir" >"$dir/log" 2>&1 &
  local pid=$!
  measure "$pid" "$dir/mark.png" "${3:-$span}"
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
}

theirs() {  # size -> percent at SuperTux's title menu
  local size=$1 dir="$work/s$RANDOM"
  mkdir -p "$dir"
  HOME="$dir" SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "$supertux" --renderer sdl --window --geometry "$size" >"$dir/log" 2>&1 &
  local pid=$!
  sleep 4 && touch "$dir/mark"  # the title menu is up and animating by then
  measure "$pid" "$dir/mark"
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
}

# The longest frames (menu opening after Continue; the trip from its loading panel to the first
# cast), from the game's own log.
hitches() {
  local dir="$work/h$RANDOM"
  mkdir -p "$dir"
  SDL_RENDER_DRIVER=software SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --fresh-data --data-dir "$dir/data" \
    --seed 7 --clock "$day" --window-size "$1" --script "$here/window/hitches.txt" 2>&1 | awk '/Longest frame/ { printf "%s ", $3 }'
}

# Process start to the end of a run that quits after its first frame (drawn and shown in the
# window), the median of 5.
first_frame() {
  local dir="$work/f$RANDOM" times=()
  mkdir -p "$dir"
  printf 'expect-active LoadingPanel\nquit\n' >"$dir/first.txt"
  for _ in 1 2 3 4 5; do
    local t0 t1
    t0=$(date +%s%N)
    SDL_RENDER_DRIVER=software SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --fresh-data --data-dir "$dir/data" \
      --seed 7 --clock "$day" --window-size "$1" --script "$dir/first.txt" >/dev/null 2>&1
    t1=$(date +%s%N)
    times+=($(( (t1 - t0) / 1000000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n 3p
}

echo "size       quillmere-menu  supertux-title  ratio   fight-by-day  fight-at-night  first-frame-ms  longest-frames-ms(start,menu,trip)"
for size in 1280x720 1920x1080; do
  Xvfb :87 -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
  xpid=$!
  sleep 1
  export DISPLAY=:87
  menu=$(ours idle_menu.txt "$size")
  title=$(theirs "$size")
  fight=$(ours fight.txt "$size" "${FIGHT_SPAN:-3}")  # the first fish of a new player is landed in a few seconds
  nightfight=$(ours fight.txt "$size" "${FIGHT_SPAN:-3}" "$night")
  ratio=$(awk -v a="$menu" -v b="$title" 'BEGIN { if (b > 0) printf "%.3f", a / b; else print "-" }')
  first=$(first_frame "$size")
  longest=$(hitches "$size")
  printf "%-10s %13s%% %14s%% %7s %12s%% %14s%% %15s  %s\n" "$size" "$menu" "$title" "$ratio" "$fight" "$nightfight" "$first" "$longest"
  kill "$xpid"; wait "$xpid" 2>/dev/null || true; xpid=
done
