#!/usr/bin/env bash
# The fuzzing campaign: builds the libFuzzer tree if needed, runs every target
# for SECONDS (default 600) on a scratch copy of its seed corpus, and prints
# one line per target. Exits non-zero on any finding; the reproducers stay in
# the campaign's findings folder. FUZZ_JOBS targets run at once (default: one
# per core).
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-600}
case "$seconds" in
    '' | *[!0-9]*)
        echo "usage: tools/fuzz.sh [SECONDS]" >&2
        exit 2
        ;;
esac
jobs=${FUZZ_JOBS:-$(nproc)}
build=${TALLOW_FUZZ_DIR:-build/fuzz}

tools/install_deps.sh clang-14 cmake ninja-build libcli11-dev nlohmann-json3-dev
if [ ! -f "$build/build.ninja" ]; then
    CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTALLOW_FUZZ=ON -DTALLOW_TESTS=OFF -DTALLOW_BENCH=OFF
fi
cmake --build "$build"

campaign=$build/campaign-$(date +%Y%m%d-%H%M%S)
findings=$campaign/findings
mkdir -p "$findings"
targets=()
for target in "$build"/fuzz/*_fuzz; do
    [ -x "$target" ] && targets+=("$target")
done
if [ ${#targets[@]} -eq 0 ]; then
    echo "no fuzz targets in $build/fuzz" >&2
    exit 2
fi

# One target: its scratch corpus, its log, and its reproducers under findings/.
run_target() {
    local target=$1 name seeds work
    name=$(basename "$target" _fuzz)
    seeds=fuzz/corpus/$name
    work=$campaign/$name
    mkdir -p "$work/corpus" "$findings/$name"
    if [ -d "$seeds" ]; then
        cp -r "$seeds"/. "$work/corpus/"
    fi
    "$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=4096 \
        -artifact_prefix="$findings/$name/" "$work/corpus" >"$work/log" 2>&1 || true
}

running=0
for target in "${targets[@]}"; do
    run_target "$target" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n
        running=$((running - 1))
    fi
done
wait

# The last status line's coverage, libFuzzer's final statistics, and what it
# left behind.
total=0
printf '%-22s %12s %8s %8s %8s %9s\n' target executions exec/s cov corpus findings
for target in "${targets[@]}"; do
    name=$(basename "$target" _fuzz)
    log=$campaign/$name/log
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    corpus=$(find "$campaign/$name/corpus" -type f | wc -l)
    found=$(find "$findings/$name" -type f | wc -l)
    # A run that ended without its statistics stopped on something.
    if [ -z "$runs" ] && [ "$found" -eq 0 ]; then
        found=1
        cp "$log" "$findings/$name/aborted.log"
    fi
    total=$((total + found))
    printf '%-22s %12s %8s %8s %8s %9s\n' "$name" "${runs:--}" "${rate:--}" "${cov:--}" \
        "$corpus" "$found"
done
echo "logs: $campaign"
if [ "$total" -gt 0 ]; then
    echo "findings: $total, reproducers in $findings" >&2
    exit 1
fi
