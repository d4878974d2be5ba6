#!/usr/bin/env bash
# Makes every system call of a save fail in turn (each kind, every n, with
# ENOSPC, EIO, EACCES and EDQUOT) for the gear-set file, the configuration
# file and the recent-file list, with a gear set of GEARS gears (default
# 100 000; the test command uses 1000), in the sanitizer build. Prints the
# injected failures per file kind.
#
#   scripts/save-faults.sh [GEARS]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHESTERAN_WERROR=ON -DSHESTERAN_SANITIZE=ON -DSHESTERAN_BENCHMARKS=OFF > /dev/null
cmake --build build-asan -j "$(nproc)" --target data_tests

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
SAVE_FAULTS_GEARS=${1:-100000} build-asan/tests/data/data_tests --gtest_filter='FileKinds/SaveFaults.*'
