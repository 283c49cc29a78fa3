#!/usr/bin/env bash
# fuzz-all.sh BUILD RUNS SECONDS [NAME...]: runs every fuzz target of BUILD/fuzz (or those
# named) side by side, each until RUNS inputs or SECONDS have passed, over its checked-in
# corpus; prints each target's runs, seconds and outcome, and fails when any target found a
# crash, leak, timeout or sanitizer report (the input is kept in BUILD/fuzz/work/NAME/findings/).
set -uo pipefail
cd "$(dirname "$0")/.."
build=$1 runs=$2 seconds=$3
shift 3
if [ $# -gt 0 ]; then
  targets=()
  for name in "$@"; do targets+=("$build/fuzz/${name}_fuzz"); done
else
  targets=("$build"/fuzz/*_fuzz)
fi
[ -x "${targets[0]}" ] || { echo "no fuzz targets in $build/fuzz"; exit 1; }
pids=()
for t in "${targets[@]}"; do
  name=$(basename "$t" _fuzz)
  work="$build/fuzz/work/$name"
  mkdir -p "$work"
  fuzz/run-target.sh "$t" "$work" "fuzz/corpus/$name" -runs="$runs" -max_total_time="$seconds" \
      > "$work/log.txt" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  wait "${pids[$i]}"
  status=$?
  name=$(basename "${targets[$i]}" _fuzz)
  log="$build/fuzz/work/$name/log.txt"
  done_line=$(grep -E '^Done [0-9]+ runs' "$log" | tail -1)
  if [ "$status" -eq 0 ]; then
    printf '%-18s %s\n' "$name" "${done_line:-finished}"
  else
    failed=1
    printf '%-18s FAILED (status %s), see %s\n' "$name" "$status" "$log"
  fi
done
exit $failed
