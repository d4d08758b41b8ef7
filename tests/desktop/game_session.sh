# Sourced by the desktop scripts once they run under Xvfb: a work folder of
# their own, and the game process they start (its pid in $game), both ended
# whichever way the script leaves.
work=$(mktemp -d)
game=
end_game_session() {
  if [ -n "$game" ] && kill -0 "$game" 2>/dev/null; then kill "$game"; fi
  rm -rf "$work"
}
trap end_game_session EXIT
