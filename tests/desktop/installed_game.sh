# Sourced, with the script's arguments, by the desktop tests that play the
# installed game under Xvfb. Run with BUILD_DIR, the script runs again under
# Xvfb; there it gets its game session (game_session.sh), the build in
# $build with its test tools in $tools, the game installed from it under
# $work/prefix with a game directory of its own in $game_dir, and
# start_game. The script defines fail MESSAGE, which must not return.
if [ "${1:-}" != --under-xvfb ]; then
  [ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 64; }
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" --under-xvfb "$(realpath "$1")"
fi
build=$2
tools=$build/tests/desktop
. "$(dirname "${BASH_SOURCE[0]}")/game_session.sh"

cmake --install "$build" --prefix "$work/prefix" >/dev/null
export XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
game_dir=$XDG_DATA_HOME/tavolen

# Starts the game through its launcher and waits for its window ($window),
# which gets the keyboard.
start_game() {
  "$work/prefix/bin/tavolen" >"$work/game.log" 2>&1 &
  game=$!
  window=
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Tavolen !$' 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    kill -0 "$game" 2>/dev/null || fail "the game ended before its window opened"
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window within 10 s"
  xdotool windowfocus --sync "$window"
}
