#!/usr/bin/env bash
# run-tests.sh BUILD NAME...: runs the GoogleTest binaries NAME of BUILD side by side (each from
# its own build folder, as CTest would) and fails when any of them does.
set -uo pipefail
build=$1
shift
# A window's surface comes from the video driver itself rather than from a GL texture, so Mesa,
# which leaks as it unloads, never enters the process; the sanitizers then speak of our code.
export SDL_FRAMEBUFFER_ACCELERATION=0
pids=()
names=()
for name in "$@"; do
  binary=$(find "$build/tests" -type f -name "$name" -perm -u+x | head -1)
  [ -n "$binary" ] || { echo "no test binary $name in $build"; exit 1; }
  (cd "$(dirname "$binary")" && "./$name" --gtest_brief=1 > "$name.log" 2>&1) &
  pids+=($!)
  names+=("$binary")
done
failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "passed: ${names[$i]}"
  else
    failed=1
    echo "FAILED: ${names[$i]} (log: $(dirname "${names[$i]}")/$(basename "${names[$i]}").log)"
    tail -40 "$(dirname "${names[$i]}")/$(basename "${names[$i]}").log"
  fi
done
exit $failed
