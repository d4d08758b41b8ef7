#!/usr/bin/env bash
# The desktop game end to end, as a player meets it, under Xvfb: installed
# with cmake --install, started through its launcher in a fresh game
# directory and driven with xdotool. The window must show exactly the
# pictures the headless replay of the same keys shows: the main menu, the
# menu after F8 (music off), the menu after F8 again, the best scores after
# Esc; the Esc that dismisses them ends the game at the second main menu with
# exit code 0. Each installed program answers --help and --version on
# standard output with exit code 0, and has its manual page. A game directory that cannot be made
# stops the launcher with a clear error. A second start leaves the level and score files alone, and closing
# its window ends it with exit code 0 too.
#
#   tests/desktop/end_to_end.sh BUILD_DIR
#
# Needs xvfb-run (xvfb, xauth) and xdotool. When a picture differs, the
# window's picture is left in BUILD_DIR/end_to_end_seen.png.
set -euo pipefail

. "$(dirname "$0")/installed_game.sh" "$@"

fail() {
  echo "end to end: $*" >&2
  [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" >&2
  exit 1
}

# The pictures to expect, from the headless replay in a game directory as
# the launcher makes it.
mkdir "$work/headless"
cp "$work/prefix/share/tavolen/"*.fil "$work/headless/"
cat >"$work/menus.script" <<SCRIPT
wait 1000
screenshot $work/menu.png
key F8
wait 100
screenshot $work/music-off.png
key F8
wait 100
key Esc
wait 500
screenshot $work/best-scores.png
SCRIPT
"$work/prefix/bin/tavolen-replay" --dir "$work/headless" "$work/menus.script" >/dev/null

expect_picture() {
  for _ in $(seq 50); do
    if "$tools/tavolen_window_picture" "$window" "$1" "$work/seen.png" 2>/dev/null; then return; fi
    sleep 0.1
  done
  cp "$work/seen.png" "$build/end_to_end_seen.png" 2>/dev/null || true
  fail "the window does not show $(basename "$1") within 5 s"
}

expect_exit_code_0() {
  (sleep 5 && kill "$game" 2>/dev/null) &
  local watchdog=$! code=0
  wait "$game" || code=$?
  game=
  if ! kill "$watchdog" 2>/dev/null; then fail "the game did not end within 5 s"; fi
  [ "$code" -eq 0 ] || fail "exit code $code"
}

for program in tavolen tavolen-replay tavolen-music; do
  for option in --help -h --version; do
    "$work/prefix/bin/$program" "$option" >"$work/answer.txt" 2>"$work/answer.err" ||
      fail "$program $option: exit code $?"
    [ -s "$work/answer.txt" ] && [ ! -s "$work/answer.err" ] || fail "$program $option: nothing on standard output"
  done
  grep -q "^$program 1\." "$work/answer.txt" || fail "$program --version: $(cat "$work/answer.txt")"
done
for page in man6/tavolen.6 man1/tavolen-replay.1 man1/tavolen-music.1; do
  [ -f "$work/prefix/share/man/$page" ] || fail "no manual page $page"
done
echo "end to end: --help, -h and --version answered; manual pages installed"

# A game directory that cannot be made: a clear error, no game.
touch "$work/not-a-directory"
code=0
XDG_DATA_HOME=$work/not-a-directory "$work/prefix/bin/tavolen" 2>"$work/answer.err" || code=$?
[ "$code" -eq 1 ] && grep -q "cannot make the game directory" "$work/answer.err" ||
  fail "unmakeable game directory: exit code $code, $(cat "$work/answer.err")"
echo "end to end: a game directory that cannot be made is named in the error, exit code 1"

start_game
for file in muros.fil bestscor.fil bestworm.fil; do
  [ -f "$game_dir/$file" ] || fail "the launcher did not put $file into $game_dir"
done
expect_picture "$work/menu.png"
xdotool key F8
expect_picture "$work/music-off.png"
xdotool key F8
expect_picture "$work/menu.png"
xdotool key Escape
expect_picture "$work/best-scores.png"
xdotool key Escape
expect_exit_code_0
echo "end to end: menus, F8, best scores and Esc as headless; exit code 0"

touch -d 2001-01-01 "$game_dir/muros.fil" "$game_dir/bestscor.fil" "$game_dir/bestworm.fil"
start_game
expect_picture "$work/menu.png"
for file in muros.fil bestscor.fil bestworm.fil; do
  [ "$(date -r "$game_dir/$file" +%Y)" = 2001 ] || fail "the launcher rewrote $file"
done
"$tools/tavolen_window_close" "$window"
expect_exit_code_0
echo "end to end: level and score files left alone; closed window, exit code 0"
