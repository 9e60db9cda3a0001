#!/usr/bin/env bash
# Installs what a new Debian machine lacks to build and test the suite, and only that.
# Safe to run again: packages already present are left alone.
set -euo pipefail

packages=(
  cmake
  ninja-build
  g++
  gfortran
  libgtest-dev
  libgmock-dev
  qt6-base-dev
  qt6-qpa-plugins
  libgl-dev
  fonts-noto-cjk
  fonts-arphic-uming
  clang-14
  libclang-rt-14-dev
  lld
  strace
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
