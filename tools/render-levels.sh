#!/usr/bin/env bash
# Renders the start of a life on each of the ten levels with tavolen-replay,
# as docs/levels/level-N.png. Usage: tools/render-levels.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
replay=$(realpath "${1:?usage: $0 BUILD_DIR}")/apps/tavolen-replay
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp data/muros.fil data/bestscor.fil data/bestworm.fil "$work/"
mkdir -p docs/levels
for level in $(seq 1 10); do
  printf 'set level %d\nkey F1\nwait 400\nscreenshot %s\n' "$level" "$PWD/docs/levels/level-$level.png" >"$work/script"
  "$replay" --dir "$work" "$work/script" >/dev/null
done
