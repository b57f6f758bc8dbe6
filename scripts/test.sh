#!/usr/bin/env bash
# Installs what is missing, builds a normal and a sanitizer build, and runs every
# test of both headless under one Xvfb.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" build
"$root/scripts/build.sh" build-asan -DSANITIZE=ON

# Mesa's software rasteriser then draws on the calling thread: the same pixels, and no
# driver threads for the leak checker to stop at exit while many tests share the machine.
export LP_NUM_THREADS=0
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -e
  echo "== normal build"
  ctest --test-dir "$0/build" --output-on-failure -j 4
  echo "== sanitizer build"
  ctest --test-dir "$0/build-asan" --output-on-failure -j 4
' "$root"
