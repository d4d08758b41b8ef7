#!/usr/bin/env bash
# Builds the browser game into build/web/ with Debian's emscripten and serves
# that folder at http://127.0.0.1:8000/ (Ctrl+C stops the server).
#
#   scripts/run-web.sh [--build-only]
#
# build/web/ then holds the whole page as static files (index.html, its
# scripts and style, tavolen.js, tavolen.wasm with the shipped files built
# in, the sound's worklet and its tavolen-speaker.wasm): any static web
# server can serve it, with no special headers.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/web
# Emscripten's own scripts find their node modules here on Debian.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DTAVOLEN_WERROR=ON \
  -DTAVOLEN_DESKTOP=OFF -DTAVOLEN_TESTS=OFF -DTAVOLEN_BENCHMARKS=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"

if [ "${1:-}" = --build-only ]; then exit 0; fi
echo "Tavolen in the browser: http://127.0.0.1:8000/"
exec python3 -m http.server 8000 --bind 127.0.0.1 --directory "$build"
