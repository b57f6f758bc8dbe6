#!/usr/bin/env bash
# Writes small valid pictures of every format FreeImage can write into
# build-fuzz/seeds/image/<FORMAT>/, to start the image fuzz target from.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/build-fuzz/seeds/image"
mkdir -p "$root/build-fuzz"
c++ -std=c++17 -O1 "$root/tests/fuzz/image_seeds.cpp" -lfreeimage -o "$root/build-fuzz/image_seeds"
rm -rf "$out"
"$root/build-fuzz/image_seeds" "$out" 2>/dev/null
echo "seeds written to $out"
