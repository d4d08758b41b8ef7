#!/usr/bin/env bash
# Measures the desktop game under Xvfb with SDL's software renderer and the
# openbox window manager:
#   - CPU of the game process, with its window at 1x (640 x 480, on a
#     1024 x 768 screen) and at 2x (1280 x 960, on a 1920 x 1080 screen):
#     the main menu waiting for a key, the ready phase (the worm waiting for
#     the fire key), a life playing at the default speed (the worm steered
#     round a square), paused with the Pause key, and minimised;
#   - the pacing of 30 ms steps and of the timer tick (tavolen_desktop_measure
#     timing, 60 s);
#   - delay and length of tones in the sound output, recorded by SDL's disk
#     writer (tavolen_desktop_measure sound).
# The game's sound goes to SDL's disk writer too (into /dev/null), so its
# sound path runs as it would with a sound card.
#
#   scripts/measure-desktop.sh BUILD_DIR [SECONDS]
#
# BUILD_DIR must hold a build with the desktop program and its tests.
# SECONDS (default 10) is how long each CPU figure is measured.
set -euo pipefail

if [ "${1:-}" != --under-xvfb ]; then
  [ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR [SECONDS]" >&2; exit 64; }
  build=$(realpath "$1")
  xvfb-run -a -s "-screen 0 1024x768x24" "$0" --under-xvfb "$build" "${2:-10}" 1
  xvfb-run -a -s "-screen 0 1920x1080x24" "$0" --under-xvfb "$build" "${2:-10}" 2
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" --under-xvfb "$build" 0 pacing
fi
build=$2
seconds=$3
scale=$4
. "$(dirname "$0")/../tests/desktop/game_session.sh"

export SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null

if [ "$scale" = pacing ]; then
  "$build/tests/desktop/tavolen_desktop_measure" timing 60
  "$build/tests/desktop/tavolen_desktop_measure" sound 2>/dev/null
  exit
fi

export XDG_DATA_HOME=$work/data
openbox >/dev/null 2>&1 &
window_manager=$!
trap 'kill $window_manager 2>/dev/null; end_game_session' EXIT

# CPU time of a process in clock ticks (user + system, all its threads).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Prints "WHAT: N % of one core" for the CPU the game uses while the rest
# of the arguments run.
cpu_while() {
  local what=$1 before after
  shift
  before=$(cpu_ticks "$game")
  "$@"
  after=$(cpu_ticks "$game")
  awk -v what="$what" -v ticks=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
    'BEGIN { printf "  %-10s %6.2f %% of one core\n", what ":", ticks / hz / s * 100 }'
}

wait_seconds() { sleep "$seconds"; }

# The worm starts in the middle of the field heading up; 12 steps a side
# (360 ms at the default speed) keep it clear of the walls of level 1.
steer_square() {
  local end=$((SECONDS + seconds))
  while [ "$SECONDS" -lt "$end" ]; do
    for key in Right Down Left Up; do
      sleep 0.36
      xdotool key "$key"
    done
  done
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
"$work/prefix/bin/tavolen" >"$work/game.log" 2>&1 &
game=$!  # the launcher execs the game
window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^Tavolen !$' 2>/dev/null | head -n 1) || true
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no game window" >&2; cat "$work/game.log" >&2; exit 1; }
xdotool windowactivate --sync "$window"
sleep 2

echo "CPU at ${scale}x, window $(xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }'):"
cpu_while "menu" wait_seconds
xdotool key F1
sleep 1
cpu_while "ready" wait_seconds
xdotool key space
sleep 0.2
cpu_while "play" steer_square
xdotool key Pause
sleep 0.5
cpu_while "paused" wait_seconds
xdotool key Pause
xdotool windowminimize --sync "$window"
sleep 0.5
cpu_while "minimised" wait_seconds
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowmap --sync "$window"
sleep 0.5
"$build/tests/desktop/tavolen_window_picture" "$window" - "$build/measure_play_${scale}x.png" 2>/dev/null || true
echo "  (the field at the end: $build/measure_play_${scale}x.png)"
"$build/tests/desktop/tavolen_window_close" "$window"
wait "$game" || true
game=
