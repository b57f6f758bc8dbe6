#!/usr/bin/env bash
# Builds the game and times its screen: start to the first frame, the time per frame at
# three moments of a war, and the framework's drawing calls. Runs under Xvfb.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" build
cd "$root"
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$root/build/bench/eastfront_bench"
