#!/usr/bin/env bash
# Builds the fuzzers with clang and runs each for a while from its seed corpus; any finding fails.
#   fuzz/run-smoke.sh [seconds per target, default 60]
# The build lands in build-fuzz/ and the growing corpus in build-fuzz/corpus/, so the committed
# seeds in fuzz/corpus/ stay as they are.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
build=build-fuzz
tools/install-deps.sh --fuzz
CC="${CC:-clang-14}" CXX="${CXX:-clang++-14}" cmake -S . -B "$build" -DZELMOR_FUZZ=ON -DBUILD_TESTING=OFF \
    -DZELMOR_WERROR="${ZELMOR_WERROR:-OFF}" \
    -DZELMOR_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_records fuzz_hostile_pair fuzz_evaluate fuzz_settings

export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
status=0
for target in fuzz_records fuzz_hostile_pair fuzz_evaluate fuzz_settings; do
    work="$build/corpus/$target"
    artifacts="$build/findings/$target"
    rm -rf "$work" "$artifacts"
    mkdir -p "$work" "$artifacts"
    cp fuzz/corpus/"$target"/* "$work"/
    echo "== $target: ${seconds}s"
    if ! "$build/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$artifacts/" "$work" >"$build/$target.log" 2>&1; then
        echo "$target: FINDING (see $build/$target.log and $artifacts/)"
        tail -n 40 "$build/$target.log"
        status=1
        continue
    fi
    grep -E '^stat::number_of_executed_units' "$build/$target.log" || true
done
exit "$status"
