#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, if any is missing.
set -euo pipefail

# Xvfb, Openbox and xdotool: the window tests that need a window manager.
# qt6-tools-dev, qt6-l10n-tools: the translations; qt6-translations-l10n:
# Qt's own texts in Russian and English.
packages=(g++ cmake make pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev fonts-dejavu-core qt6-svg-dev poppler-utils clang-format locales
          xvfb openbox xdotool libmpfr-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n "$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
