#!/usr/bin/env bash
# Builds the picture maker and redraws the map, the season pictures and the cards under
# data/images/ through the framework, in a hidden X server.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" build
cd "$root"
xvfb-run -a -s "-screen 0 1280x1024x24" build/tools/pictures/make_pictures
