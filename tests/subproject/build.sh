#!/bin/sh
# Configures and builds the program of this folder against the checkout ROOT in WORK:
# build.sh ROOT WORK [cmake options...]
set -e
root="$1"
work="$2"
shift 2
# Fresh: the checks run on a clean cache, while objects of an earlier run are reused.
cmake --fresh -S "$root/tests/subproject" -B "$work" -DCHECKOUT="$root" "$@"
cmake --build "$work" -j 2
test -x "$work/own_program"
