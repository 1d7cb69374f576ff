#!/usr/bin/env bash
# Installs the Debian packages the game builds, runs and tests with, if any is missing.
# `tools/setup.sh fuzz` adds what the fuzz preset needs (clang and its libFuzzer runtime).
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev libpugixml-dev nlohmann-json3-dev libcli11-dev
  libgtest-dev libbenchmark-dev
  default-jdk-headless
  fonts-dejavu-core xdg-utils
  libegl1 libgl1-mesa-dri  # Mesa's GL with no display, for the tests of cuts made on a GPU
)
if [ "${1:-}" = fuzz ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
