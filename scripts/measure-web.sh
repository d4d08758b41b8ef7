#!/usr/bin/env bash
# Measures the browser game in headless chromium (tests/web/measure.js):
#   - CPU of the page's processes (renderers and GPU process together) while
#     the main menu waits for a key, and while a life plays at the default
#     speed (the worm steered round a square);
#   - key press to changed canvas (F8 in the main menu, 20 times);
#   - speaker event to sound and tone lengths, recorded behind the sound's
#     worklet in a life with music (tests/web/measure_sound.js);
#   - the whole page's transfer size, gzip-compressed;
#   - load to the first frame drawn;
#   - for comparison, the CPU of a bare page (tests/web/bare_page) that only
#     puts a band of rows on a canvas every 30 ms and plays silence through
#     an audio worklet: what the browser itself spends on any such page.
#
#   scripts/measure-web.sh [SECONDS]
#
# Builds the page first (scripts/run-web.sh --build-only). SECONDS (default
# 10) is how long each CPU figure is measured.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/run-web.sh --build-only >/dev/null
if [ ! -d tests/web/node_modules/playwright-core ]; then
  (cd tests/web && npm ci --ignore-scripts --no-audit --no-fund >/dev/null)
fi
node tests/web/measure.js "$PWD/build/web" "${1:-10}"
