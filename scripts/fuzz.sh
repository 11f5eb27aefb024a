#!/usr/bin/env bash
# Builds the fuzzers (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# in build-fuzz/ and runs each on every input kept in fuzz/corpus/, then on new ones.
#   bash scripts/fuzz.sh              a short run, part of scripts/test.sh
#   bash scripts/fuzz.sh long [RUNS]  RUNS new inputs for each fuzzer (10,000,000),
#                                     the search's spread over JOBS processes
#                                     (all processors unless set)
# An input that fails is written to build-fuzz/fuzz/failed/; once it is fixed, keep
# it in fuzz/corpus/ as a regression case.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh --fuzz fuzz_number fuzz_search

mode=${1:-short}
export LSAN_OPTIONS="suppressions=$PWD/fuzz/leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1
corpus=$PWD/fuzz/corpus
# libFuzzer writes its logs where it runs.
cd build-fuzz/fuzz
mkdir -p failed
# 0 where LeakSanitizer cannot run at all (under qemu-user); the build found out.
detect_leaks=$(<detect_leaks)
export ASAN_OPTIONS=detect_leaks=$detect_leaks

# run TARGET RUNS [libFuzzer options]: the inputs it adds go to build-fuzz/fuzz/new/, never
# into the repository's corpus. A short run shows its log only when it fails.
run() {
    local target=$1 runs=$2
    shift 2
    mkdir -p "new/$target"
    echo "fuzz: $target, $runs new inputs after the $(ls "$corpus/$target" | wc -l) kept"
    local command=("./fuzz_$target" -runs="$runs" -print_final_stats=1 -artifact_prefix="failed/$target-"
        -detect_leaks="$detect_leaks" "$@"
        "new/$target" "$corpus/$target")
    if [[ $mode == long ]]; then
        time "${command[@]}"
    elif ! "${command[@]}" >"$target.log" 2>&1; then
        cat "$target.log"
        return 1
    else
        grep -E '^(Done|stat::number_of_executed_units)' "$target.log"
    fi
}

if [[ $mode == long ]]; then
    runs=${2:-10000000}
    workers=${JOBS:-$(nproc)}
    run number "$runs"
    run search $(((runs + workers - 1) / workers)) -jobs="$workers" -workers="$workers"
else
    run number 300000
    run search 5000
fi
