#!/usr/bin/env bash
# Builds everything and runs every test: the format check, the ordinary
# build (warnings are errors in every build here), the install and
# the Debian package with their validations (scripts/package.sh), the whole
# suite again under AddressSanitizer and UndefinedBehaviorSanitizer (window
# tests included, offscreen), and a short run of every fuzz target on its corpus
# (FUZZ_SECONDS each, default 5).
# Any failure, any sanitizer report and any fuzz finding fails the command.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/install-deps.sh clang libclang-rt-14-dev
scripts/check-format.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHESTERAN_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# The install and the Debian package, validated.
scripts/package.sh

scripts/fuzz.sh "${FUZZ_SECONDS:-5}"

# Every report aborts the test that made it (-fno-sanitize-recover=all); leaks
# end the process with a failing status.
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHESTERAN_WERROR=ON -DSHESTERAN_SANITIZE=ON -DSHESTERAN_BENCHMARKS=OFF
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs"
