#!/usr/bin/env bash
# Builds the program (only it and what it needs, not the tests) and starts it
# in the caller's current directory, where it keeps its files (recent-file
# list, settings).
set -euo pipefail
here="$PWD"
repo="$(cd "$(dirname "$0")/.." && pwd)"
cd "$repo"

scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHESTERAN_WERROR=ON

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cmake --build build -j "$(nproc)" --target shesteran-calc
  cat >&2 <<TEXT
Шестеран is a windowed program, and no display is available here
(neither DISPLAY nor WAYLAND_DISPLAY is set), so its window cannot open.

The same calculation runs without a window in the command-line calculator:

    $repo/build/cli/shesteran-calc --help
    $repo/build/cli/shesteran-calc --gears 24,32,40,45,55,56,65,96 --method two 0,875
TEXT
  exit 1
fi
cmake --build build -j "$(nproc)" --target shesteran
cd "$here"
exec "$repo/build/app/shesteran"
