#!/usr/bin/env bash
# Builds the game and saves docs/screenshot.png: the same game on every run, six seasons
# in, drawn by the real game under Xvfb.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" build
cd "$root"
mkdir -p "$root/docs"
xvfb-run -a -s "-screen 0 1280x1024x24" "$root/build/bench/eastfront_screenshot" \
  "$root/docs/screenshot.png"
