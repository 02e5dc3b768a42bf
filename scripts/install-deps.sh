#!/usr/bin/env bash
# Installs the Debian packages the build needs; only what is missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache git pkg-config clang libclang-rt-14-dev
  libflatbuffers-dev flatbuffers-compiler libssl-dev libglm-dev libbullet-dev librecast-dev
  libtsl-ordered-map-dev nlohmann-json3-dev libspdlog-dev libfmt-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev python3
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
