#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test, run and
# benchmark. The one list of packages lives here; what is installed already
# is skipped, so running it again costs nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  clang libclang-rt-14-dev          # libFuzzer targets and sanitizer runtimes
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libfreetype-dev libfontconfig-dev fontconfig
  fonts-dejavu-core fonts-liberation2
  libpng-dev zlib1g-dev
  nlohmann-json3-dev
  libx11-dev libxtst-dev xvfb xauth x11-xserver-utils
  xdg-utils
  valgrind                          # the demo's memory check
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
