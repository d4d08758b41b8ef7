#!/usr/bin/env bash
# Measures the desktop game under Xvfb with SDL's software renderer:
#   - CPU of the game process while the main menu waits for a key, and while
#     a life plays at the default speed (the worm steered round a square);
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
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" --under-xvfb "$(realpath "$1")" "${2:-10}"
fi
build=$2
seconds=$3
. "$(dirname "$0")/../tests/desktop/game_session.sh"

export SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
export XDG_DATA_HOME=$work/data

# CPU time of a process in clock ticks (user + system, all its threads).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

cpu_percent_over() {
  local before after
  before=$(cpu_ticks "$game")
  "$@"
  after=$(cpu_ticks "$game")
  awk -v ticks=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
    'BEGIN { printf "%.2f %% of one core", ticks / hz / s * 100 }'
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
launcher=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^Tavolen !$' 2>/dev/null | head -n 1) || true
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no game window" >&2; cat "$work/game.log" >&2; exit 1; }
game=$launcher  # the launcher execs the game
xdotool windowfocus --sync "$window"
sleep 2

echo "CPU while the main menu waits for a key: $(cpu_percent_over wait_seconds)"
xdotool key F1
sleep 1
xdotool key space
sleep 0.2
echo "CPU while a life plays: $(cpu_percent_over steer_square)"
"$build/tests/desktop/tavolen_window_picture" "$window" - "$build/measure_play.png" 2>/dev/null || true
echo "  (the field at the end: $build/measure_play.png)"
"$build/tests/desktop/tavolen_window_close" "$window"
wait "$game" || true
game=

"$build/tests/desktop/tavolen_desktop_measure" timing 60
"$build/tests/desktop/tavolen_desktop_measure" sound 2>/dev/null
