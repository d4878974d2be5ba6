#!/usr/bin/env bash
# Fuzzes the number conversions, the ratio check, the hobbing texts, the typed
# divisions of a dividing head, the three file readers, the searches and the
# command line of shesteran-calc: builds the libFuzzer targets with clang in
# build-fuzz, then runs each for SECONDS (default 60) from its seed corpus in
# tests/fuzz/corpus/<target>.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#
# Targets run side by side, FUZZ_JOBS at once (default: the number of cores).
# New inputs go to build-fuzz/corpus/<target>, never into the repository; an
# input that breaks a property goes to build-fuzz/findings/<target>/ and makes
# the command fail. The log of each run is build-fuzz/logs/<target>.log.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

seconds=${1:-60}
shift || true
targets=("$@")
jobs=${FUZZ_JOBS:-$(nproc)}

scripts/install-deps.sh clang libclang-rt-14-dev
CXX=clang++ cmake -S . -B build-fuzz -DSHESTERAN_FUZZ=ON -DSHESTERAN_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
# Every target that tests/fuzz/CMakeLists.txt lists, unless some are named.
[ ${#targets[@]} -gt 0 ] || mapfile -t targets < build-fuzz/tests/fuzz/fuzz_targets.txt
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]/%/_fuzz}"

out=$root/build-fuzz
mkdir -p "$out/logs"

run_one() {
  local target=$1
  mkdir -p "$out/corpus/$target" "$out/findings/$target"
  # The scratch corpus comes first: libFuzzer adds what it finds to the first folder.
  "$out/tests/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$out/findings/$target/" \
    "$out/corpus/$target" "$root/tests/fuzz/corpus/$target" > "$out/logs/$target.log" 2>&1
}

declare -A pids
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_one "$target" &
  pids[$target]=$!
done

failed=0
printf '%-14s %8s %12s  %s\n' target seconds executions result
for target in "${targets[@]}"; do
  status=0
  wait "${pids[$target]}" || status=$?
  log=$out/logs/$target.log
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -1)
  if [ "$status" -eq 0 ]; then
    result=clean
  else
    result="FINDING (exit $status), see $log"
    failed=1
  fi
  printf '%-14s %8s %12s  %s\n' "$target" "${took:-?}" "${runs:-?}" "$result"
done
[ "$failed" -eq 0 ] || { echo "fuzzing found faults: inputs are in $out/findings" >&2; exit 1; }
