#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target of a fuzz build for SECONDS each, FUZZ_JOBS at a time (default 1), each
# on its own corpus (seeded from the repository); a finding stops that target and fails the run.
# usage: tools/run-fuzz.sh BUILD_FOLDER SECONDS [TARGET...]
set -euo pipefail
build=$1 seconds=$2
shift 2
fuzz="$build/tests/fuzz"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || read -r -a targets < "$fuzz/targets.list"
run_one() {
  local name=$1 corpus="$build/corpus/$1"
  mkdir -p "$corpus" "$build/findings/$name"
  for seed in $(cat "$fuzz/seeds/$name.list"); do
    if [ -d "$seed" ]; then cp -n "$seed"/* "$corpus"/ 2>/dev/null || true; else cp -n "$seed" "$corpus"/; fi
  done
  "$fuzz/fuzz_$name" -max_total_time="$seconds" -max_len=8192 -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="$build/findings/$name/" -print_final_stats=1 "$corpus" > "$build/fuzz_$name.log" 2>&1 &&
    echo "fuzz_$name: $(grep -E 'stat::number_of_executed_units' "$build/fuzz_$name.log" | awk '{print $2}') runs in ${seconds} s" ||
    { echo "fuzz_$name FAILED, see $build/fuzz_$name.log and $build/findings/$name/"; return 1; }
}
export -f run_one
export build fuzz seconds
printf '%s\n' "${targets[@]}" | xargs -P "${FUZZ_JOBS:-1}" -I{} bash -c 'run_one {}'
