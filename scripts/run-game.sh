#!/usr/bin/env bash
# Builds the desktop game, installs it under build/install/ and starts it
# through its launcher, as a player would start it (the game directory is
# ~/.local/share/tavolen/, see apps/tavolen_launcher.cpp).
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build/game -DCMAKE_BUILD_TYPE=Release -DTAVOLEN_DESKTOP=ON -DTAVOLEN_TESTS=OFF \
  -DTAVOLEN_BENCHMARKS=OFF
cmake --build build/game -j "$(nproc)"
cmake --install build/game --prefix "$PWD/build/install"
exec build/install/bin/tavolen
