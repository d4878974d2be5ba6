#!/usr/bin/env bash
# Renews docs/quick-start.png, the README's picture of the main window after
# the quick start's calculation: the window test that opens the examples takes
# it on the offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target ui_main_examples_tests
mkdir -p docs
SHESTERAN_SCREENSHOT="$PWD/docs/quick-start.png" \
  ctest --test-dir build -R '^ui_main_examples_tests$' --output-on-failure
echo "docs/quick-start.png renewed"
