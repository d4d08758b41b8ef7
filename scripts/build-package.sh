#!/usr/bin/env bash
# Builds the Debian package of the game: build/package/tavolen_VERSION_ARCH.deb.
# It installs the game the Debian way: the launcher `tavolen` in /usr/games,
# the program in /usr/libexec/tavolen, the level and empty score files in
# /usr/share/games/tavolen, the tools in /usr/bin, and the desktop entry,
# icon and manual pages under /usr/share. Install it with
#   apt install ./build/package/tavolen_*.deb
# which pulls in the libraries it needs.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTAVOLEN_GAME_BINDIR=games -DTAVOLEN_GAME_DATADIR=share/games/tavolen \
  -DTAVOLEN_TESTS=OFF -DTAVOLEN_BENCHMARKS=OFF
cmake --build build/package -j "$(nproc)"
(cd build/package && cpack -G DEB)
ls build/package/tavolen_*.deb
