#!/usr/bin/env bash
# Installs what building and testing need, with apt-get, only when something is
# missing. Run as root.
set -euo pipefail
packages=(g++ g++-multilib cmake make libgtest-dev libbenchmark-dev libpng-dev binutils dosbox
          bochs bochs-sdl bochsbios vgabios clang libclang-rt-dev nasm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi
