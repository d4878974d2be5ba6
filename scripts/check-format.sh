#!/usr/bin/env bash
# Fails when a C++ file of the repository strays from .clang-format; prints
# the lines that do. `clang-format -i FILE` mends a file.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh git
git ls-files -z '*.cpp' '*.h' '*.h.in' | xargs -0 clang-format --dry-run --Werror
echo "Every C++ file follows .clang-format."
