#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it from the folder that holds data/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" build
cd "$root"
exec "$root/build/eastfront"
