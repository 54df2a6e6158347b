#!/bin/bash
# tools/fuzz.sh PROGRAM [SECONDS]: one coverage-guided run of build/fuzz, for SECONDS (else $TSUDOI_FUZZ_SECONDS, else
# 5), from seeds that it makes from the packed content at each start. A run of a minute or more keeps what it finds in
# build/fuzz/corpus/ for the next; a shorter one, as in ./test, starts from the seeds alone, so that it takes as long
# each time. A crash, a hang, a throw, or one allocation over 128 MiB fails it, and leaves the input in
# build/fuzz/crashes/. A target may tighten those limits with libFuzzer's options in $TSUDOI_FUZZ_LIMITS.
set -euo pipefail
program=$(realpath "$1")
seconds=${2:-${TSUDOI_FUZZ_SECONDS:-5}}
build=$(dirname "$program")
name=$(basename "$program")
root=$(cd "$(dirname "$0")/.." && pwd)

corpus=$build/corpus/$name
if [ "$seconds" -lt 60 ]; then
    corpus=$(mktemp -d)
    trap 'rm -rf "$corpus"' EXIT
fi
export LSAN_OPTIONS="suppressions=$root/tests/leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1
"$program" -max_total_time="$seconds" -malloc_limit_mb=128 -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    ${TSUDOI_FUZZ_LIMITS:-} -artifact_prefix="$build/crashes/$name-" "$corpus"
