#!/usr/bin/env bash
# Installs what building, running and testing Tavolen needs, from Debian 12's
# packages only. Runs apt-get as root, through sudo when started as a user.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libpng-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth xdotool openbox
  ffmpeg
  emscripten chromium
)
# The browser game's test drives chromium from node with playwright-core
# (npm ci in tests/web); a node that came with its own npm is kept.
if ! command -v npm >/dev/null; then packages+=(nodejs npm); fi

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

as_root apt-get update
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y "${packages[@]}"

# The browser game's test driver, exactly as pinned in its lock file.
(cd "$(dirname "$0")/../tests/web" && npm ci --no-audit --no-fund)
