#!/usr/bin/env bash
# Extracts the shorelines, lakes and major rivers that the map tool draws into
# tools/pictures/geography.txt. Needs Debian's gmt and gmt-gshhg-low, and only for this: the build,
# the game and its tests read the committed file.
set -euo pipefail
out="$(cd "$(dirname "$0")/.." && pwd)/tools/pictures/geography.txt"
region="8 52 40 62"
# gmt leaves a history file in its working folder: give it a throwaway one.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
read -r west east south north <<<"$region"
R="-R$west/$east/$south/$north"
{
    echo "# Made by scripts/extract-geography.sh from GSHHG (low resolution) through gmt coast."
    echo "# region $region"
    gmt coast "$R" -Dl -A300 -M -W --FORMAT_FLOAT_OUT=%.2f
    gmt coast "$R" -Dl -M -I1 -I2 --FORMAT_FLOAT_OUT=%.2f
} >"$out"
