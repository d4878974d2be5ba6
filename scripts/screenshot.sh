#!/usr/bin/env bash
# Renews the README's pictures of the windows on the offscreen platform. Each
# is taken by the window test that sets its window up, when SHESTERAN_SCREENSHOT
# names the file:
#   docs/quick-start.png    the main window after the quick start's calculation
#   docs/quick-start-en.png the same in English
#   docs/threads-dialog.png the threads dialog, 1,25 mm on a 6 mm lead screw
#   docs/thread-chart.png   the thread chart of examples/universal-lathe.pmz
#   docs/hobbing-window.png the hobbing machine's three guitars on examples/gear-hobber.pmz
#   docs/dividing-head.png  the dividing head: 127 divisions and the table 2..400
#   docs/alternatives.png   Варианты for the worked example, 0,875 two-pair
#   docs/train-picture.png  the picture of its best train as it is copied
#   docs/three-pair-picture.png the picture of a three-pair train of Варианты
#   docs/setup-card.png     the printed set-up card of 11 tpi on a 6 mm lead screw
set -euo pipefail
cd "$(dirname "$0")/.."

pictures=(
  "main_examples_test docs/quick-start.png"
  "main_language_test docs/quick-start-en.png"
  "thread_dialog_test docs/threads-dialog.png"
  "chart_window_test docs/thread-chart.png"
  "hob_window_test docs/hobbing-window.png"
  "dividing_head_window_test docs/dividing-head.png"
  "alternatives_window_test docs/alternatives.png"
  "train_picture_test docs/train-picture.png"
  "alternatives_layouts_test docs/three-pair-picture.png"
  "setup_card_print_test docs/setup-card.png"
)

scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHESTERAN_WERROR=ON
targets=()
for picture in "${pictures[@]}"; do targets+=("${picture%% *}"); done
cmake --build build -j "$(nproc)" --target "${targets[@]}"
mkdir -p docs
for picture in "${pictures[@]}"; do
  test=${picture%% *}
  file=${picture#* }
  rm -f "$file"
  SHESTERAN_SCREENSHOT="$PWD/$file" ctest --test-dir build -R "^$test\$" --output-on-failure
  # A test that no longer takes its picture must not pass for having taken it.
  [ -s "$file" ] || { echo "$test took no picture for $file" >&2; exit 1; }
  echo "$file renewed ($(stat -c %s "$file") bytes)"
done
