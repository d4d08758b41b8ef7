#!/usr/bin/env bash
# The browser game end to end in headless chromium (tests/web/end_to_end.js):
# the page's pictures against tavolen-replay's for the same seed and keys,
# the touch keys, scores kept across a reload, a malformed level file, and
# a console without errors.
#
#   tests/web/end_to_end.sh WEB_BUILD_DIR HOST_BUILD_DIR
#
# WEB_BUILD_DIR holds the built page (scripts/run-web.sh --build-only),
# HOST_BUILD_DIR a native build with apps/tavolen-replay. Installs
# playwright-core with npm ci when it is not there yet.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 WEB_BUILD_DIR HOST_BUILD_DIR" >&2; exit 64; }
web=$(realpath "$1")
replay=$(realpath "$2")/apps/tavolen-replay
here=$(cd "$(dirname "$0")" && pwd)
data=$here/../../data
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The pictures to expect: the page gets the same seed and the same keys.
# Each replay reads its script from standard input.
replay_in() {
  local name=$1
  mkdir -p "$work/$name"
  [ -f "$work/$name/muros.fil" ] || cp "$data"/*.fil "$work/$name/"
  cat >"$work/$name.script"
  "$replay" --seed 1 --dir "$work/$name" "$work/$name.script" >/dev/null
}
replay_in menus <<SCRIPT
wait 500
screenshot $work/menu.png
key F2
wait 300
screenshot $work/speed.png
key F1
wait 300
key F7
wait 300
screenshot $work/colours.png
key F1
wait 300
key F4
wait 300
screenshot $work/keys.png
key Up Right Down Left Space
wait 300
key F6
wait 300
screenshot $work/best-scores.png
key F1
wait 500
screenshot $work/ready.png
SCRIPT
replay_in music <<SCRIPT
wait 500
key F8
wait 300
screenshot $work/music-off.png
SCRIPT
{
  echo "key F1"; echo "wait 500"
  for _ in 1 2 3 4 5; do echo "key Space"; echo "wait 2500"; done
  echo "type WEB"; echo "key Enter"; echo "wait 500"
} | replay_in scores
replay_in scores <<SCRIPT
wait 500
key F6
wait 300
screenshot $work/scores-kept.png
SCRIPT

if [ ! -d "$here/node_modules/playwright-core" ]; then
  (cd "$here" && npm ci --ignore-scripts --no-audit --no-fund >/dev/null)
fi
node "$here/end_to_end.js" "$web" "$work"
