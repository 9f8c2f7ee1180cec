#!/usr/bin/env bash
# The game in a real window under Xvfb, whose OpenGL is the software rasteriser: by itself it
# draws with SDL's software renderer and says so in its log; --renderer and a player's
# SDL_RENDER_DRIVER choose otherwise; a bad --renderer is refused.
# Usage: renderer_choice.sh GAME_BINARY WORK_DIR
set -euo pipefail
game=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
command -v Xvfb >/dev/null || { echo "FAIL: Xvfb is not installed (scripts/install-deps installs xvfb)"; exit 1; }

# A display of its own (Xvfb picks a free number), on a local socket only.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x720x24 3>"$work/display" 2>"$work/xvfb.log" &
xpid=$!
trap 'kill "$xpid" 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
unset SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION
printf 'expect-active LoadingPanel\nscreenshot first.png\nquit\n' >"$work/first.txt"

failed=0
# run NAME EXPECTED_LINE_PATTERN [env and args...]: one start to the first frame and out.
run() {
  local name=$1 pattern=$2
  shift 2
  local dir="$work/$name" envs=() args=()
  mkdir -p "$dir"
  for a in "$@"; do if [[ $a == *=* && $a != --* ]]; then envs+=("$a"); else args+=("$a"); fi; done
  if ! env "${envs[@]}" "$game" --data-dir "$dir/data" --script "$work/first.txt" --screenshot-dir "$dir" \
      "${args[@]}" >"$dir/out.log" 2>&1; then
    echo "FAIL $name: the game did not run to its quit:"; cat "$dir/out.log"; failed=1; return
  fi
  local line
  line=$(grep -m1 '^Renderer: ' "$dir/data/quillmere.log" || true)
  if [[ $line =~ $pattern ]]; then echo "ok   $name: $line"; else echo "FAIL $name: wanted /$pattern/, the log says: ${line:-no Renderer line}"; failed=1; fi
  [ -s "$dir/first.png" ] || { echo "FAIL $name: no screenshot of the window"; failed=1; }
}

# A run that opens OpenGL loads Mesa's driver, which leaves a few small blocks behind when SDL
# unloads it at the exit (no name to suppress by, the library is gone by then): the leak check
# of the sanitizer build is left to the run that never opens OpenGL.
gl=ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
run auto '^Renderer: software \(--renderer auto: the OpenGL here is .*(llvmpipe|softpipe|swrast).*, a software rasteriser\)$' "$gl"
run forced_software '^Renderer: software \(as --renderer software asks\)$' --renderer software
run forced_opengl '^Renderer: opengl.* \(as --renderer opengl asks; OpenGL: ' "$gl" --renderer opengl
run player_driver '^Renderer: opengl.* \(as SDL_RENDER_DRIVER=opengl asks' "$gl" SDL_RENDER_DRIVER=opengl --renderer software

status=0
"$game" --renderer fast >"$work/bad.log" 2>&1 || status=$?
if [ "$status" = 0 ] || ! grep -q 'auto,software,opengl' "$work/bad.log"; then
  echo "FAIL bad_choice: --renderer fast was taken (status $status):"; cat "$work/bad.log"; failed=1
else
  echo "ok   bad_choice: refused with status $status"
fi
"$game" --help | grep -q -- '--renderer' || { echo "FAIL help: --help does not name --renderer"; failed=1; }
exit "$failed"
