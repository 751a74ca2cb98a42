#!/usr/bin/env bash
# Start-up of the program against the floor program, in alternating pairs on an X server of
# its own under openbox (as a desktop maps and paints them): each run is timed from its
# launch to its first window mapped and to its first paint, its peak memory and the CPU time
# of all its threads read, by startup_watch (which ends it after its first paint). Prints every pair, then the medians and the median of the pair-by-pair
# ratios (program / floor), the figure that holds when the machine's speed drifts.
#
#   bench/startup_pairs.sh [PAIRS] [PROGRAM] [FLOOR]
#
# Defaults: 10 pairs, build/src/app/tavrel against build/bench/startup_floor; SCREEN_SIZE
# (default 1920x1080) sets the screen. Two builds compare the same way: give the other
# build's program as FLOOR. Needs Xvfb, openbox and xprop (scripts/install-deps.sh).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${BUILD:-$here/../build}
pairs=${1:-10}
program=$(realpath "${2:-$build/src/app/tavrel}")
floor=$(realpath "${3:-$build/bench/startup_floor}")
watch=$(realpath "$build/bench/startup_watch")
export SCREEN_SIZE=${SCREEN_SIZE:-1920x1080}

exec "$here/../tests/frame/run_under_window_manager.sh" bash -c '
  set -eu
  watch=$1 program=$2 floor=$3 pairs=$4
  "$watch" "$program" >/dev/null; "$watch" "$floor" >/dev/null  # warm-up, not counted
  for i in $(seq "$pairs"); do
    a=$("$watch" "$program"); b=$("$watch" "$floor")
    echo "pair $i  program: $a  floor: $b"
  done | tee /dev/stderr | awk "
    function field(s, name) { match(s, name \"=[-0-9.]+\"); return substr(s, RSTART + length(name) + 1, RLENGTH - length(name) - 1) }
    function median(v, n,   i, j, t) {
      for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j-1] > v[j]; --j) { t = v[j]; v[j] = v[j-1]; v[j-1] = t }
      return n % 2 ? v[(n+1)/2] : (v[n/2] + v[n/2+1]) / 2
    }
    {
      split(\$0, halves, \"floor:\")
      ++n
      for (k = 1; k <= 4; ++k) {
        name = k == 1 ? \"mapped_ms\" : k == 2 ? \"painted_ms\" : k == 3 ? \"peak_kib\" : \"cpu_ms\"
        pa = field(halves[1], name); pb = field(halves[2], name)
        a[k, n] = pa; b[k, n] = pb; r[k, n] = pb > 0 ? pa / pb : 0
      }
    }
    END {
      printf \"%d pairs, medians     program    floor   ratio (median of pairs)\\n\", n
      for (k = 1; k <= 4; ++k) {
        name = k == 1 ? \"window mapped (ms)\" : k == 2 ? \"first paint (ms)\" : k == 3 ? \"peak memory (KiB)\" : \"CPU, all threads (ms)\"
        for (i = 1; i <= n; ++i) { va[i] = a[k, i]; vb[i] = b[k, i]; vr[i] = r[k, i] }
        printf \"%-20s %9.1f %9.1f   %.3f\\n\", name, median(va, n), median(vb, n), median(vr, n)
      }
    }"
' startup_pairs "$watch" "$program" "$floor" "$pairs"
