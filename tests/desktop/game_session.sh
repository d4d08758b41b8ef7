# Sourced by the desktop scripts once they run under Xvfb: a work folder of
# their own, and the game process they start (its pid in $game), both ended
# whichever way the script leaves.
work=$(mktemp -d)
game=
session_shell=$BASHPID
end_game_session() {
  # Only the script's own shell ends the session: a subshell it forks (a
  # watchdog killed as soon as it started) can die still holding this trap.
  [ "$BASHPID" = "$session_shell" ] || return 0
  if [ -n "$game" ] && kill -0 "$game" 2>/dev/null; then kill "$game"; fi
  rm -rf "$work"
}
trap end_game_session EXIT
