#!/usr/bin/env bash
# Builds libsndfile from Debian's source package with the fuzz build's coverage and
# AddressSanitizer, so the fuzzer sees inside its parsers, and installs it under PREFIX:
#
#   tests/fuzz/build-instrumented-libsndfile.sh PREFIX
#   PKG_CONFIG_PATH=PREFIX/lib/pkgconfig CC=clang CXX=clang++ \
#     cmake -S . -B build-fuzz -DFUZZ=ON -DSANITIZE=ON
#
# The fuzz programs then load it from PREFIX (CMake gives them its path). UndefinedBehavior-
# Sanitizer is left out: libsndfile shifts negative samples everywhere, which would stop every
# run. Needs deb-src lines in the apt sources, clang, and libsndfile's codec libraries:
# libflac-dev, libvorbis-dev, libopus-dev, libmpg123-dev and libmp3lame-dev.
set -euo pipefail
prefix="$(realpath -m "${1:?usage: $0 PREFIX}")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
apt-get source -qq libsndfile 2>/dev/null
source_dir="$(find . -maxdepth 1 -type d -name 'libsndfile-*' | head -n 1)"
flags="-fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer -g -O1"
CC=clang CXX=clang++ cmake -S "$source_dir" -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib \
  -DBUILD_SHARED_LIBS=ON -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF \
  -DENABLE_CPACK=OFF -DENABLE_PACKAGE_CONFIG=OFF >/dev/null
cmake --build build -j 4 >/dev/null
cmake --install build >/dev/null
echo "instrumented libsndfile in $prefix"
