#!/usr/bin/env bash
# run-target.sh TARGET WORK CORPUS [LIBFUZZER OPTIONS...]: one fuzz run of TARGET over the
# checked-in CORPUS, with new inputs and any finding written under WORK; the status is the
# target's (non-zero on a crash, leak, timeout or sanitizer report).
set -euo pipefail
target=$1 work=$2 corpus=$3
shift 3
mkdir -p "$work/corpus" "$work/findings"
exec "$target" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/findings/" "$@" "$work/corpus" "$corpus"
