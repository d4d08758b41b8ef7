#!/usr/bin/env bash
# A game played on the desktop, watched again: the installed game is started
# through its launcher under Xvfb and played with xdotool (five lives, a name
# typed into the tables); the recording it leaves in the game directory is
# replayed headless to the same result and the same best-score screen.
# Changed by one key, the recording is refused as diverged (exit code 65);
# cut short, as malformed with its line (exit code 64). Its video has the
# recording's length, a frame every 1/60 s and its sound.
#
#   tests/desktop/recorded_game.sh BUILD_DIR
#
# Needs xvfb-run (xvfb, xauth), xdotool and ffmpeg. TRACE=1 traces the script.
set -euo pipefail
[ -n "${TRACE:-}" ] && set -x

. "$(dirname "$0")/installed_game.sh" "$@"

fail() {
  echo "recorded game: $*" >&2
  [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" >&2
  ls -la "$game_dir" >&2 || true
  exit 1
}

replay=$work/prefix/bin/tavolen-replay

start_game

# Five lives, each started with Space and steered about until it hits a wall.
sleep 1
xdotool key F1
sleep 0.5
for turn in Up Left Down Right Up; do
  xdotool key space
  sleep 0.6
  xdotool key "$turn"
  sleep 2.6
done
xdotool type --delay 80 Ada
xdotool key Return
sleep 2
"$tools/tavolen_window_picture" "$window" - "$work/best-scores-seen.png" || fail "cannot see the window"
xdotool key space
for _ in $(seq 50); do
  [ -f "$game_dir/lastgame.rec" ] && break
  sleep 0.1
done
[ -f "$game_dir/lastgame.rec" ] || fail "no lastgame.rec in $game_dir"
ls "$game_dir"/best-*.rec >/dev/null 2>&1 || fail "no best-*.rec for a game that entered the tables"
xdotool key Escape
sleep 0.5
xdotool key Escape
for _ in $(seq 50); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$game" 2>/dev/null && fail "the game did not end within 5 s"
code=0
wait "$game" || code=$?
game=
[ "$code" -eq 0 ] || fail "the game ended with exit code $code"
recording=$game_dir/lastgame.rec
echo "recorded game: $(wc -c <"$recording") bytes, $(grep -c '^[di] ' "$recording") key lines"

# The replay: the same result as the tables the desktop game wrote.
"$replay" --recording "$recording" >"$work/replay.out" 2>&1 || fail "replay: $(cat "$work/replay.out")"
grep -q '^matched: the last game was over' "$work/replay.out" || fail "replay: $(cat "$work/replay.out")"
length=$(sed -n 's/^greatest length //p' "$work/replay.out")
[ "$(sed -n 2p "$game_dir/bestworm.fil" | tr -d '\r')" = "$length" ] ||
  fail "the replay's greatest length $length is not the one in the table"
grep -q '^Ada' "$game_dir/bestworm.fil" || fail "the name is not in the table"

# The same best-score screen: the replay's picture just before the key that
# left it, against the window's.
last_key_ns=$(grep '^i ' "$recording" | tail -n 1 | cut -d ' ' -f 3)
printf 'wait %d\nscreenshot %s\n' $((last_key_ns / 1000000 - 1)) "$work/best-scores-replayed.png" \
  >"$work/snapshot.script"
"$replay" --recording "$recording" "$work/snapshot.script" >/dev/null || fail "replay with a snapshot failed"
pixels() { ffmpeg -v error -i "$1" -f rawvideo -pix_fmt rgb24 - | md5sum; }
[ "$(pixels "$work/best-scores-seen.png")" = "$(pixels "$work/best-scores-replayed.png")" ] ||
  fail "the replayed best-score screen differs from the desktop's"
echo "recorded game: replayed to greatest length $length and the same best-score screen"

# One key changed: diverged, with the tick.
awk '!done && /^d / { $NF = ($NF == "4800" ? "5000" : "4800"); done = 1 } { print }' "$recording" \
  >"$work/tampered.rec"
code=0
"$replay" --recording "$work/tampered.rec" >"$work/tampered.out" 2>&1 || code=$?
[ "$code" -eq 65 ] || fail "a changed recording gave exit code $code: $(cat "$work/tampered.out")"
grep -q 'diverged from the recording at tick [0-9]' "$work/tampered.out" || fail "$(cat "$work/tampered.out")"

# Cut short: malformed, with the line.
head -n 5 "$recording" >"$work/cut.rec"
code=0
"$replay" --recording "$work/cut.rec" >"$work/cut.out" 2>&1 || code=$?
[ "$code" -eq 64 ] || fail "a cut recording gave exit code $code"
grep -q "cut.rec:6: no end line" "$work/cut.out" || fail "$(cat "$work/cut.out")"
echo "recorded game: a changed recording diverged (65), a cut one is malformed at line 6 (64)"

# The video: as long as the recording, a frame every 1/60 s, with sound.
"$replay" --recording "$recording" --video "$work/game.webm" >/dev/null 2>&1 || fail "no video"
end_ns=$(sed -n 's/^end game \([0-9]*\) .*/\1/p' "$recording")
frames=$(ffprobe -v error -count_frames -select_streams v:0 -show_entries stream=nb_read_frames -of csv=p=0 \
  "$work/game.webm")
[ "$frames" -eq $((end_ns * 60 / 1000000000 + 1)) ] || fail "the video has $frames frames for $end_ns ns"
duration=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$work/game.webm")
awk -v d="$duration" -v e="$end_ns" 'BEGIN { exit !(d * 1e9 >= e && d * 1e9 <= e + 1e8) }' ||
  fail "the video lasts $duration s for $end_ns ns"
[ "$(ffprobe -v error -select_streams a:0 -show_entries stream=codec_name -of csv=p=0 "$work/game.webm")" = opus ] ||
  fail "the video has no sound"
echo "recorded game: a video of $frames frames, $duration s, with its sound"
