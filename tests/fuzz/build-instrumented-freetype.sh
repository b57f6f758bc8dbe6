#!/usr/bin/env bash
# Builds Debian's FreeType from its source package with the fuzz tree's instrumentation
# (clang, AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer's coverage), so that the
# font fuzz target is guided by coverage inside FreeType too, and prints the cmake options that
# make a fuzz tree link it. Needs deb-src lines in apt's sources. Run by hand, from anywhere:
#   tests/fuzz/build-instrumented-freetype.sh [DIR]   (default: build-fuzz-freetype/)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
dir="$(realpath -m "${1:-$root/build-fuzz-freetype}")"
mkdir -p "$dir"
cd "$dir"
if ! ls -d freetype-*/ >/dev/null 2>&1; then
  apt-get source freetype
fi
source_dir="$(ls -d "$dir"/freetype-*/ | head -1)"
flags="-g -O1 -fno-omit-frame-pointer -fsanitize=address,undefined,fuzzer-no-link"
# FreeType 2.12's BDF reader adds 0 to a null bitmap for a glyph without columns (kept in the
# corpus as bdf-zero-width-glyph.bdf): harmless, but it would stop every run there.
flags+=" -fno-sanitize-recover=all -fno-sanitize=pointer-overflow"
# Only the library itself: the formats that need other libraries (compressed fonts, colour
# glyphs in PNG, WOFF2) stay out.
cmake -S "$source_dir" -B "$dir/build" -DCMAKE_BUILD_TYPE=None -DCMAKE_C_COMPILER=clang \
  -DCMAKE_C_FLAGS="$flags" -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$dir/install" \
  -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON >/dev/null
cmake --build "$dir/build" -j 4 >/dev/null
cmake --install "$dir/build" >/dev/null
echo "Configure the fuzz tree with:"
echo "  -DFREETYPE_LIBRARY=$dir/install/lib/libfreetype.a" \
  "-DFREETYPE_INCLUDE_DIR_ft2build=$dir/install/include/freetype2" \
  "-DFREETYPE_INCLUDE_DIR_freetype2=$dir/install/include/freetype2"
