#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, if any is missing.
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  qt6-base-dev libgl-dev libqcustomplot-dev qt6-translations-l10n
  libqt6sql6-sqlite  # the SQLite driver of Qt SQL: the session journal
  qt6-l10n-tools qt6-tools-dev  # lrelease and its CMake package: the translations
  python3  # make translations: the step that carries translations to where lupdate puts texts
  libpulse-dev
  qt6-serialport-dev  # Qt SerialPort: real counters on USB serial ports
  libbenchmark-dev
  poppler-utils
  fonts-dejavu-core
  libxcb1-dev
  xvfb openbox x11-utils
  dpkg-dev desktop-file-utils appstream lintian librsvg2-bin  # make package-check, make icon
  clang libclang-rt-14-dev llvm-14  # make fuzz
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  run=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  run=(sudo)
elif command -v sudo >/dev/null 2>&1 && [[ -t 0 ]]; then
  run=(sudo)
else
  echo "Cannot install packages: not root and sudo is not available." >&2
  echo "Please install: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if ! { "${run[@]}" apt-get update -q && "${run[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; }; then
  echo "Installing the packages failed. Please install: ${missing[*]}" >&2
  exit 1
fi
