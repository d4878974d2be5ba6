#!/usr/bin/env bash
# A long random session in the real main window, in the sanitizer build on the
# offscreen platform: ACTIONS random user actions (default 10000) from SEED
# (default: a fresh one, printed). Any sanitizer report, leak, step longer
# than STEP_SECONDS (default 30: the sanitizers make a step ten to twenty
# times slower than in the ordinary build, whose test uses 5) or broken check
# fails the command and prints how to replay the run; the same seed replays
# the same actions.
#
#   scripts/monkey.sh [SEED] [ACTIONS]
set -euo pipefail
cd "$(dirname "$0")/.."

seed=${1:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
actions=${2:-10000}

scripts/install-deps.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHESTERAN_WERROR=ON -DSHESTERAN_SANITIZE=ON -DSHESTERAN_BENCHMARKS=OFF > /dev/null
cmake --build build-asan -j "$(nproc)" --target monkey_test

export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
runtime=$(mktemp -d)  # a runtime folder only this user can enter, as Qt wants
trap 'rm -rf "$runtime"' EXIT
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime \
  build-asan/tests/ui/monkey_test --seed "$seed" --actions "$actions" --step-seconds "${STEP_SECONDS:-30}"
