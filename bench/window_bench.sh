#!/usr/bin/env bash
# The game in a real window under Xvfb beside SuperTux (a peer program) at its title menu, in the
# same run, at 1280x720 and 1920x1080: percent of one core, frames shown per second, resident
# memory and the renderer of every figure, each state sampled SPAN seconds (default 15) in ROUNDS
# rounds (default 3) taken in turn, with min/median/max and the machine's load.
#
# SuperTux draws with SDL's software renderer as the game does, once as it starts by default
# (its frames shown through SDL's framebuffer acceleration, which without a graphics card is a
# software OpenGL) and once with SDL_FRAMEBUFFER_ACCELERATION=0, the path the game's frames take:
# the headline ratios are against that same path. Frames are counted in both programs alike by a
# small preloaded library (bench/window/present_count.c) that counts their calls to show a frame.
#
# The game runs with the renderer it picks by itself (the log's "Renderer:" line) and its games
# service and chat pointed at a closed port, so a server running on the machine changes nothing;
# its clock is pinned (the lake by day, and at night). The fight is kept going by pressing and
# releasing the reel, so it neither lands nor escapes within the sample.
#
# Usage: bench/window_bench.sh [GAME_BINARY [OTHER_GAME_BINARY]]
#   OTHER_GAME_BINARY (an earlier build) is measured the same way in the same rounds, with
#   SDL_RENDER_DRIVER=software (a build from before the game chose its renderer by itself).
#   SPAN, ROUNDS, SIZES="1280x720 1920x1080", STATES="menu wait fight nightwait nightfight rain",
#   RENDERERS=1 (the fight at 1920x1080 with the renderer chosen by itself, forced software with
#   SDL_RENDER_DRIVER and forced opengl), HITCHES=1 (the longest frames and the first frame).
# Installs xvfb and supertux (Debian packages, scripts/bench-deps) when missing; the X server
# listens on a local socket only.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "${1:-$here/../build/release/quillmere}")
other=${2:+$(realpath "$2")}
span=${SPAN:-15}
rounds=${ROUNDS:-3}
sizes=${SIZES:-1280x720 1920x1080}
states=${STATES:-menu wait fight nightwait nightfight rain}
supertux=/usr/games/supertux2
bash "$here/../scripts/bench-deps" >&2

work=$(mktemp -d)
xpid=
cleanup() {
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
gcc -O2 -shared -fPIC -o "$work/present_count.so" "$here/window/present_count.c" -ldl
hz=$(getconf CLK_TCK)
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
frames() { [ -s "$1" ] && od -An -tu8 -N8 "$1" | tr -d ' ' || echo 0; }
rss_mb() { awk '/^VmRSS/ { printf "%.0f", $2 / 1024 }' "/proc/$1/status" 2>/dev/null || echo 0; }
load() { cut -d' ' -f1 /proc/loadavg; }

# A port nothing listens on (bound and let go again).
closed=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')

# Percent of one core, frames per second and resident MB of process $1 over $span seconds, once
# file $2 exists; frames are counted in file $3. Prints "cpu fps rss load".
measure() {
  local pid=$1 mark=$2 count=$3
  for _ in $(seq 1 1800); do
    [ -e "$mark" ] && break
    kill -0 "$pid" 2>/dev/null || { echo "- - - -"; return; }
    sleep 0.1
  done
  [ -e "$mark" ] || { echo "- - - -"; return; }
  sleep 0.5
  local a f0 t0 b f1 t1 l
  l=$(load)
  a=$(ticks "$pid"); f0=$(frames "$count"); t0=$(date +%s.%N)
  sleep "$span"
  b=$(ticks "$pid"); f1=$(frames "$count"); t1=$(date +%s.%N)
  awk -v a="$a" -v b="$b" -v f0="$f0" -v f1="$f1" -v t0="$t0" -v t1="$t1" -v hz="$hz" -v rss="$(rss_mb "$pid")" \
    -v l="$l" 'BEGIN { printf "%.1f %.1f %s %s", (b - a) / hz / (t1 - t0) * 100, (f1 - f0) / (t1 - t0), rss, l }'
}

# The fight after the hook-up: the mark, then the reel pressed and released in turn.
{
  cat "$here/window/fight.txt"
  echo "screenshot mark.png"
  for _ in $(seq 1 400); do printf 'down PressReelButtonAction\nwait 0.2\nup PressReelButtonAction\nwait 0.5\n'; done
  echo quit
} >"$work/fight.txt"

day="2026-06-01 10:00:00"
night="2026-06-01 23:00:00"
# state -> script, clock, seed (seed 4 rains at the first water; seed 7 does not).
script_of() { case $1 in menu) echo "$here/window/idle_menu.txt" ;; wait | nightwait | rain) echo "$here/window/at_lake.txt" ;; *) echo "$work/fight.txt" ;; esac; }
clock_of() { case $1 in night*) echo "$night" ;; *) echo "$day" ;; esac; }
seed_of() { case $1 in rain) echo 4 ;; *) echo 7 ;; esac; }
place_of() { case $1 in wait | nightwait | rain) echo "--location Location_0" ;; esac; }

# ours BINARY STATE SIZE [env...] -> "cpu fps rss load renderer"
ours() {
  local bin=$1 state=$2 size=$3 dir="$work/q$RANDOM$RANDOM"
  shift 3
  mkdir -p "$dir/data"
  printf '{ "GamesServiceUrl": "http://127.0.0.1:%s", "ChatServerPort": %s }\n' "$closed" "$closed" >"$dir/data/settings.json"
  env "$@" PRESENT_COUNT_FILE="$dir/count" LD_PRELOAD="$work/present_count.so" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    "$bin" --data-dir "$dir/data" --games-service "http://127.0.0.1:$closed" --seed "$(seed_of "$state")" \
    --clock "$(clock_of "$state")" --window-size "$size" $(place_of "$state") --script "$(script_of "$state")" \
    --screenshot-dir "$dir" >"$dir/log" 2>&1 &
  local pid=$! m
  m=$(measure "$pid" "$dir/mark.png" "$dir/count")
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
  local r
  r=$(sed -n 's/^Renderer: \([^ ]*\).*/\1/p' "$dir/log" | head -1)
  echo "$m ${r:-$(head -1 "$dir/count.renderer" 2>/dev/null || echo '?')}"
}

# theirs SIZE PATH -> the same for SuperTux at its title menu; PATH is accel (SDL's default) or
# straight (SDL_FRAMEBUFFER_ACCELERATION=0).
theirs() {
  local size=$1 path=$2 dir="$work/s$RANDOM$RANDOM" fb=()
  mkdir -p "$dir"
  [ "$path" = straight ] && fb=(SDL_FRAMEBUFFER_ACCELERATION=0)
  env "${fb[@]}" HOME="$dir" PRESENT_COUNT_FILE="$dir/count" LD_PRELOAD="$work/present_count.so" SDL_RENDER_DRIVER=software \
    SDL_AUDIODRIVER=dummy "$supertux" --renderer sdl --window --geometry "$size" >"$dir/log" 2>&1 &
  local pid=$!
  (sleep 4 && touch "$dir/mark") &  # the title menu is up and animating by then
  local m
  m=$(measure "$pid" "$dir/mark" "$dir/count")
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
  echo "$m $(head -1 "$dir/count.renderer" 2>/dev/null || echo '?')+$path"
}

# The longest frames (menu opening after Continue; the trip from the loading panel to the first
# cast; the first fight to its catch window), from the game's own log.
hitches() {
  local dir="$work/h$RANDOM"
  mkdir -p "$dir"
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" --data-dir "$dir/data" --games-service "http://127.0.0.1:$closed" \
    --seed 7 --clock "$day" --window-size "$2" --script "$here/window/hitches.txt" 2>&1 |
    awk '/Longest frame/ { printf "%s ", $3 }'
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
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" --fresh-data --data-dir "$dir/data" --seed 7 --clock "$day" \
      --games-service "http://127.0.0.1:$closed" --window-size "$2" --script "$dir/first.txt" >/dev/null 2>&1
    t1=$(date +%s%N)
    times+=($(((t1 - t0) / 1000000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n 3p
}

# Rows of "cpu fps rss load renderer" (one per round) -> "min/med/max cpu, med fps, med rss,
# min-max load, renderer(s)".
summary() {
  awk '$1 != "-" { n++; c[n] = $1; f[n] = $2; r[n] = $3; l[n] = $4; if (index(rs, $5) == 0) rs = rs (rs ? "," : "") $5 }
    function med(a, n,   i, j, t) { for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
      return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2 }
    END { if (!n) { print "- - - - - - -"; exit }
      for (i = 1; i <= n; i++) { cc[i] = c[i]; ll[i] = l[i] }
      med(cc, n); med(ll, n)
      printf "%.1f %.1f %.1f %.1f %.0f %.1f-%.1f %s", cc[1], med(c, n), cc[n], med(f, n), med(r, n), ll[1], ll[n], rs }'
}

# label -> its median CPU and fps from the results file.
median_of() { awk -v k="$1" '$1 == k { print $3, $5 }' "$work/results"; }

row() {  # size label summary
  read -r lo md hi fps rss ld rend <<<"$3"
  printf "%-10s %-22s %-20s %6s %6s %6s %8s %6s %8s\n" "$1" "$2" "$rend" "$lo" "$md" "$hi" "$fps" "$rss" "$ld"
}

echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg) at the start; $rounds rounds of ${span} s per state"
printf "%-10s %-22s %-20s %6s %6s %6s %8s %6s %8s\n" size state renderer cpu-min cpu-med cpu-max fps-med rss-MB load
for size in $sizes; do
  Xvfb -displayfd 3 -nolisten tcp -screen 0 "${size}x24" 3>"$work/display" >/dev/null 2>&1 &
  xpid=$!
  for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$work/display")"
  : >"$work/rows"
  for round in $(seq 1 "$rounds"); do
    # Every state once per round, in turn, so a change of the machine's load spreads over all.
    for state in $states; do echo "quillmere:$state $(ours "$game" "$state" "$size")" >>"$work/rows"; done
    if [ -n "$other" ]; then
      for state in $states; do echo "other:$state $(ours "$other" "$state" "$size" SDL_RENDER_DRIVER=software)" >>"$work/rows"; done
    fi
    echo "supertux:accel $(theirs "$size" accel)" >>"$work/rows"
    echo "supertux:straight $(theirs "$size" straight)" >>"$work/rows"
    if [ "${RENDERERS:-1}" = 1 ] && [ "$size" = 1920x1080 ]; then
      echo "renderer:forced-software $(ours "$game" fight "$size" SDL_RENDER_DRIVER=software)" >>"$work/rows"
      echo "renderer:forced-opengl $(ours "$game" fight "$size" SDL_RENDER_DRIVER=opengl)" >>"$work/rows"
    fi
  done
  : >"$work/results"
  for label in $(awk '{print $1}' "$work/rows" | awk '!seen[$0]++'); do
    s=$(awk -v k="$label" '$1 == k { $1 = ""; print }' "$work/rows" | summary)
    echo "$label $s" >>"$work/results"
    row "$size" "$label" "$s"
  done
  # Ratios of medians: CPU, and CPU per shown frame.
  read -r st_cpu st_fps <<<"$(median_of supertux:straight)"
  read -r sa_cpu sa_fps <<<"$(median_of supertux:accel)"
  for state in $states; do
    read -r q_cpu q_fps <<<"$(median_of "quillmere:$state")"
    awk -v s="$size" -v st="$state" -v q="$q_cpu" -v qf="$q_fps" -v t="$st_cpu" -v tf="$st_fps" -v a="$sa_cpu" \
      'BEGIN { if (q == "" || q == "-" || t <= 0 || tf <= 0 || qf <= 0) { printf "%-10s %-22s ratios: -\n", s, st; exit }
        printf "%-10s %-22s CPU / SuperTux same present path %.3f (default path %.3f); CPU per shown frame / SuperTux same path %.3f\n",
          s, "quillmere:" st, q / t, (a > 0 ? q / a : 0), (q / qf) / (t / tf) }'
  done
  if [ "${HITCHES:-1}" = 1 ]; then
    echo "$size first frame (ms, exec to exit, median of 5): $(first_frame "$game" "$size"); longest frames (ms: start, menu, trip, first fight): $(hitches "$game" "$size")"
  fi
  kill "$xpid"; wait "$xpid" 2>/dev/null || true; xpid=
done
echo "machine load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
