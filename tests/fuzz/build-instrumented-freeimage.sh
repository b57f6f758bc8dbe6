#!/usr/bin/env bash
# Builds Debian's FreeImage (its source package, with Debian's patches) with AddressSanitizer,
# UndefinedBehaviorSanitizer and libFuzzer coverage, and installs it under
# build-fuzz/instrumented-freeimage/ (include/ and lib/). The fuzz build links against it, so
# memory errors inside the library's decoders are caught and its branches guide the fuzzer.
# Needs network access to Debian's archive; CI does not run it.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$root/build-fuzz/freeimage-source"
prefix="$root/build-fuzz/instrumented-freeimage"

sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
export DEBIAN_FRONTEND=noninteractive

# Source lines for the Debian archive the machine installs from, when there are none yet.
if ! grep -rqs "deb-src" /etc/apt/sources.list /etc/apt/sources.list.d/; then
  $sudo_cmd tee /etc/apt/sources.list.d/debian-source.sources >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  $sudo_cmd apt-get update -qq
fi
$sudo_cmd apt-get install -y -qq --no-install-recommends clang dpkg-dev >/dev/null
$sudo_cmd apt-get build-dep -y -qq freeimage >/dev/null

rm -rf "$work"
mkdir -p "$work"
(cd "$work" && apt-get source -qq freeimage >/dev/null)
source_dir="$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'freeimage-*')"
# The list of sources as Debian's build makes it, without the bundled libraries it removed.
(cd "$source_dir" && sh gensrclist.sh)

flags="-g -O1 -fno-omit-frame-pointer -fsanitize=address,undefined -fsanitize=fuzzer-no-link"
# Debian's makefiles take the system codec libraries instead of the bundled copies; the
# decoders of FreeImage's own formats (BMP, TGA, PSD, ICO, PNM and the rest) are what we need
# instrumented. The sanitizer runtimes come from the program that loads the library.
make -C "$source_dir" -f Makefile.gnu -j 4 \
  CC=clang CXX=clang++ \
  CFLAGS="$flags -fPIC -fexceptions" CXXFLAGS="$flags -fPIC -fexceptions -Wno-ctor-dtor-privacy" \
  LDFLAGS="-fsanitize=address,undefined" >"$work/make.log" 2>&1 ||
  { tail -30 "$work/make.log"; exit 1; }

rm -rf "$prefix"
mkdir -p "$prefix/include" "$prefix/lib"
cp "$source_dir/Source/FreeImage.h" "$prefix/include/"
cp -P "$source_dir"/Dist/libfreeimage*.so* "$prefix/lib/"
echo "instrumented FreeImage installed in $prefix"
