#!/usr/bin/env bash
# Builds one fuzz target in build-fuzz/tree (clang, AddressSanitizer and UndefinedBehaviorSanitizer,
# libFuzzer, linked against the instrumented FreeImage) and runs it:
#   tests/fuzz/run-fuzzer.sh TARGET [libFuzzer arguments: corpus folders, options...]
# The defaults come first, so the same options given on the command line win. Memory is judged
# by what a run really uses: some decoders reserve a block as large as a length field says
# (up to 4 GB) and fail cleanly when the file is shorter, which is no fault.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
target="${1:?usage: run-fuzzer.sh TARGET [libFuzzer arguments...]}"
shift
freeimage="$root/build-fuzz/instrumented-freeimage"
tree="$root/build-fuzz/tree"

[ -f "$freeimage/lib/libfreeimage.so" ] || "$root/tests/fuzz/build-instrumented-freeimage.sh"
mkdir -p "$tree"
# Several fuzzers may start at once: one of them builds at a time.
(
  flock 9
  CC=clang CXX=clang++ cmake -S "$root" -B "$tree" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DFUZZ=ON -DSANITIZE=ON -DFREEIMAGE_INCLUDE_DIR="$freeimage/include" \
    -DFREEIMAGE_LIBRARY="$freeimage/lib/libfreeimage.so" >/dev/null
  cmake --build "$tree" -j 4 --target "$target" >/dev/null
) 9>"$tree/.build-lock"

export ASAN_OPTIONS="abort_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"
exec "$tree/tests/fuzz/$target" -rss_limit_mb=2048 -malloc_limit_mb=8192 -timeout=10 "$@"
