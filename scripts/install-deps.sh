#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need; quick when all are there.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  freeglut3-dev libglu1-mesa-dev libgl-dev libgl1-mesa-dri libglew-dev
  libfreetype-dev libfreeimage-dev libpoco-dev libsdl2-dev libasound2-dev libsndfile1-dev libvorbis-dev
  libgtest-dev fonts-liberation xvfb xauth xdotool
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo_cmd apt-get update -qq
$sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
