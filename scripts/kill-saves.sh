#!/usr/bin/env bash
# Kills saves of a 100 000-gear set at random moments, KILLS times (default
# 1000) from SEED (default: a fresh one): the file must always be one of the
# two versions saved, byte for byte. Then the same for a folder that takes no
# temporary file (the file rewritten in place), which only counts what the
# kills left: such a save cannot survive a kill.
#
#   scripts/kill-saves.sh [KILLS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."

kills=${1:-1000}
seed=${2:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}

scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHESTERAN_WERROR=ON > /dev/null
cmake --build build -j "$(nproc)" --target save_kill_test

build/tests/data/save_kill_test --rounds "$kills" --seed "$seed"
build/tests/data/save_kill_test --rounds "$kills" --seed "$seed" --in-place
