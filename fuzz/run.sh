#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each one for a bounded time, starting from the
# hand-written seeds in fuzz/seeds. Fails when any target finds a crash, a sanitizer report,
# a failed property or a hang. The corpus grown during the run and any crashing input go to a
# temporary folder, never into the tree; the folder is kept, and named, when a target fails.
#
#   FUZZ_SECONDS   time per target (default 20)
#   FUZZ_BUILD     build folder (default build-fuzz)
#   JOBS           parallel compile jobs (default 4)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-20}
build=${FUZZ_BUILD:-build-fuzz}
targets=(number_format poisson fit)

cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j"${JOBS:-4}"

work=$(mktemp -d "${TMPDIR:-/tmp}/tavrel-fuzz.XXXXXX")

# One seed file per line of fuzz/seeds/<target>.txt: hex bytes, '#' starts a comment.
write_seeds() {
  local list=$1 into=$2 n=0 line hex
  mkdir -p "$into"
  while IFS= read -r line || [[ -n $line ]]; do
    hex=${line%%#*}
    hex=${hex//[[:space:]]/}
    [[ -z $hex ]] && continue
    if [[ ! $hex =~ ^([0-9a-fA-F]{2})+$ ]]; then
      echo "$list: not an even run of hex digits: $line" >&2
      return 1
    fi
    n=$((n + 1))
    printf "$(sed 's/../\\x&/g' <<<"$hex")" >"$into/seed-$n"
  done <"$list"
}

# A draw loop that never ends, or a table build gone quadratic, shows as a timeout.
ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
export ASAN_OPTIONS UBSAN_OPTIONS

failed=()
for target in "${targets[@]}"; do
  dir=$work/$target
  write_seeds "fuzz/seeds/$target.txt" "$dir/seeds"
  mkdir -p "$dir/corpus"
  status=0
  "./$build/fuzz_$target" "$dir/corpus" "$dir/seeds" \
    -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$dir/" >"$dir/log" 2>&1 || status=$?
  executions=$(awk '/stat::number_of_executed_units/ { print $2 }' "$dir/log")
  seed=$(sed -n 's/^INFO: Seed: \([0-9]*\).*/\1/p' "$dir/log" | head -n 1)
  if [[ $status -eq 0 ]]; then
    echo "fuzz_$target: passed, ${executions:-0} executions in ${seconds} s (seed $seed)"
  else
    echo "fuzz_$target: FAILED (exit $status) after ${executions:-?} executions (seed $seed)"
    tail -n 60 "$dir/log"
    failed+=("$target")
  fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
  echo "Failed: ${failed[*]}. Logs, corpora and crashing inputs are kept in $work" >&2
  echo "Replay one input with: ./$build/fuzz_<target> <input>" >&2
  exit 1
fi
rm -rf "$work"
echo "All ${#targets[@]} fuzz targets passed."
