#!/usr/bin/env bash
# Start-up of the program against a bare Qt Widgets window of the same size, started in turns:
# the time to the first complete frame, the whole run, and the peak resident memory.
#   bench/run.sh [BUILD_DIR] [ROUNDS]        defaults: build 11
# Each round starts three programs, the bare window, the same window with one label and Tensora, in
# alternating order, after one unmeasured start of each. The platform is offscreen on a 3200 × 2400 screen unless
# QT_QPA_PLATFORM says otherwise. The benchmarks of a keystroke and a
# mouse move are separate programs: BUILD_DIR/bench/core_bench and BUILD_DIR/bench/window_bench.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rounds=${2:-11}
bin=$build/bench
# Qt's offscreen screen is smaller than the main window: the programs start on one that holds it.
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen:configfile=$PWD/tests/ui/large_screen.json}

cmake --build "$build" --target startup_timer startup_probe bare_window_probe >/dev/null
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# Runs one program under the timer; prints "first_frame_us total_us peak_rss_kb".
measure() {
    local output
    output=$("$bin/startup_timer" "$@" 2>"$log") || { echo "run.sh: $* failed: $output" >&2; cat "$log" >&2; exit 1; }
    local first total rss
    first=$(sed -n 's/.*first_frame_us=\([0-9]*\).*/\1/p' <<<"$output")
    total=$(sed -n 's/.*total_us=\([0-9]*\).*/\1/p' <<<"$output")
    rss=$(sed -n 's/.*peak_rss_kb=\([0-9]*\).*/\1/p' <<<"$output")
    echo "$first $total $rss"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

size=$("$bin/startup_timer" "$bin/startup_probe" 2>"$log" | sed -n 's/.*window=\([0-9]*x[0-9]*\).*/\1/p')
[ -n "$size" ] || { echo "run.sh: the probe did not report its window" >&2; cat "$log" >&2; exit 1; }
measure "$bin/bare_window_probe" "$size" >/dev/null
measure "$bin/bare_window_probe" "$size" label >/dev/null

echo "platform $QT_QPA_PLATFORM, window $size, $rounds rounds, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
bare=() program=() label=()
for ((round = 1; round <= rounds; ++round)); do
    if ((round % 2)); then
        bare+=("$(measure "$bin/bare_window_probe" "$size")")
        label+=("$(measure "$bin/bare_window_probe" "$size" label)")
        program+=("$(measure "$bin/startup_probe")")
    else
        program+=("$(measure "$bin/startup_probe")")
        label+=("$(measure "$bin/bare_window_probe" "$size" label)")
        bare+=("$(measure "$bin/bare_window_probe" "$size")")
    fi
done

column() { local field=$1; shift; printf '%s\n' "$@" | cut -d' ' -f"$field" | median; }
bareFirst=$(column 1 "${bare[@]}") bareTotal=$(column 2 "${bare[@]}") bareRss=$(column 3 "${bare[@]}")
programFirst=$(column 1 "${program[@]}") programTotal=$(column 2 "${program[@]}")
programRss=$(column 3 "${program[@]}")
labelFirst=$(column 1 "${label[@]}") labelTotal=$(column 2 "${label[@]}") labelRss=$(column 3 "${label[@]}")

awk -v bf="$bareFirst" -v bt="$bareTotal" -v br="$bareRss" -v pf="$programFirst" -v pt="$programTotal" \
    -v pr="$programRss" -v lf="$labelFirst" -v lt="$labelTotal" -v lr="$labelRss" 'BEGIN {
    printf "%-12s %18s %14s %14s\n", "medians", "first frame, ms", "whole run, ms", "peak RSS, MB"
    printf "%-12s %18.1f %14.1f %14.1f\n", "bare window", bf / 1000, bt / 1000, br / 1024
    printf "%-12s %18.1f %14.1f %14.1f\n", "one label", lf / 1000, lt / 1000, lr / 1024
    printf "%-12s %18.1f %14.1f %14.1f\n", "Tensora", pf / 1000, pt / 1000, pr / 1024
    printf "first frame ratio %.2f (goal at most 1.20); peak memory %+.1f MB (goal at most +10 MB)\n",
           pf / bf, (pr - br) / 1024
    printf "a window with one label: ratio %.2f, memory %+.1f MB\n", lf / bf, (lr - br) / 1024
}'
echo "load afterwards $(cut -d' ' -f1-3 /proc/loadavg)"
