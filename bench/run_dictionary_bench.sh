#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Loads and searches large generated dictionaries and compares, in the same run and on the same
# file, with wc -l and grep -F -c; then the start of a process to its shown main window with each
# against the same start with the bundled dictionary. All are whole processes; a search is the
# difference of two processes with a query file (one load) over the searches added. Prints the times (best of RUNS), the ratios and their targets.
#   bench/run_dictionary_bench.sh [DICTIONARY_FILE...]
# Without files: the generator's file (tools/make_large_dictionary.py) and one with short lines
# (tools/make_short_dictionary.py), made under BUILD/bench-data on the first run.
# Environment: BUILD (build folder, default build), RUNS (default 5), TEXT (translation search text,
# UTF-8, default "kuća"), FOLDED (text of the folded search, default "kuca"), ARABIC (id text of the
# Arabic search, default "vcb"), SEARCHES (searches per process for the per-search time, default 10).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
runs=${RUNS:-5}
text=${TEXT:-kuća}
folded=${FOLDED:-kuca}
arabic=${ARABIC:-vcb}
searches=${SEARCHES:-10}
arabtool=$build/app/arabtool
for program in "$arabtool" "$build/bench/bench_dictionary" "$build/bench/bench_startup"; do
  [ -x "$program" ] || { echo "build first: make all ($program)" >&2; exit 1; }
done
if [ $# -gt 0 ]; then
  files=("$@")
else
  files=("$build/bench-data/large-dictionary.txt" "$build/bench-data/short-dictionary.txt")
  mkdir -p "$build/bench-data"
  [ -f "${files[0]}" ] || /usr/bin/python3 "$root/tools/make_large_dictionary.py" "${files[0]}" > /dev/null
  [ -f "${files[1]}" ] || /usr/bin/python3 "$root/tools/make_short_dictionary.py" "${files[1]}" > /dev/null
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Best wall time in milliseconds (one decimal) of RUNS runs; the output goes to a file (grep stops
# at the first match when it writes to /dev/null).
best_ms() {
  local best=""
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    "$@" > "$scratch/out"
    end=$(date +%s%N)
    local us=$(( (end - start) / 1000 ))
    if [ -z "$best" ] || [ "$us" -lt "$best" ]; then best=$us; fi
  done
  awk -v us="$best" 'BEGIN { printf "%.1f", us / 1000 }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
# The time of one search: a process with SEARCHES + 1 searches less one with a single search, over
# SEARCHES (the load is the same in both).
per_search_ms() {
  local name=$1 query=$2
  shift 2
  printf '%s\n' "$query" > "$scratch/one-$name"
  for _ in $(seq $(( searches + 1 ))); do printf '%s\n' "$query"; done > "$scratch/many-$name"
  local one many
  one=$(best_ms "$arabtool" search "$@" --queries "$scratch/one-$name" "$file")
  grep -m 1 '^results:' "$scratch/out" > "$scratch/results-$name"
  printf '%s\n' "$one" > "$scratch/one-ms-$name"
  many=$(best_ms "$arabtool" search "$@" --queries "$scratch/many-$name" "$file")
  awk -v a="$many" -v b="$one" -v n="$searches" 'BEGIN { v = (a - b) / n; printf "%.1f", (v > 0 ? v : 0) }'
}
# The first search of a process, which also builds the entries of the stems it looks into: the
# process with one search less arabtool check (load and sort).
first_ms() {
  awk -v a="$(cat "$scratch/one-ms-$1")" -v b="$check_ms" 'BEGIN { v = a - b; printf "%.1f", (v > 0 ? v : 0) }'
}
row() { printf '  %-52s %10s ms   %s\n' "$1" "$2" "${3:-}"; }

# A whole process that starts, shows the main window once and ends.
startup_ms() { XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$scratch} best_ms "$build/bench/bench_startup" --start-once="$1"; }
bundled_ms=$(startup_ms bundled)

for file in "${files[@]}"; do
  cat "$file" > /dev/null # into the page cache for every contender alike
  size=$(stat -L -c %s "$file")
  echo "file: $file ($(( size / 1000000 )) MB, $(wc -l < "$file") lines)"
  "$arabtool" check "$file" | sed 's/^/  /'
  pattern=$(printf '%s' "$text" | iconv -f UTF-8 -t CP1250)

  wc_ms=$(best_ms wc -l "$file")
  check_ms=$(best_ms "$arabtool" check "$file")
  grep_ms=$(best_ms grep -F -c "$pattern" "$file")
  grep_count=$(cat "$scratch/out")
  grep_arabic_ms=$(best_ms grep -F -c "$arabic" "$file")
  grep_arabic_count=$(cat "$scratch/out")
  translation_ms=$(per_search_ms translation "$text" --types NVPAST --examples)
  translation_results=$(cat "$scratch/results-translation")
  folded_ms=$(per_search_ms folded "$folded" --types NVPAST --examples --fold)
  folded_results=$(cat "$scratch/results-folded")
  arabic_ms=$(per_search_ms arabic "$arabic" --arabic --types NVPAST --examples)
  arabic_results=$(cat "$scratch/results-arabic")
  peak_kb=$(/usr/bin/python3 - "$arabtool" "$file" <<'PY'
import resource, subprocess, sys
subprocess.run([sys.argv[1], "check", sys.argv[2]], stdout=subprocess.DEVNULL, check=True)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)
PY
)
  large_ms=$(startup_ms "$file")

  row "wc -l" "$wc_ms"
  row "arabtool check (load + sort, whole process)" "$check_ms" "$(ratio "$check_ms" "$wc_ms") x wc -l (target <= 5)"
  printf '  %-52s %10s MB   %s x the file (target <= 2.5)\n' "peak memory of arabtool check" \
    "$(( peak_kb / 1024 ))" "$(ratio "$(( peak_kb * 1024 ))" "$size")"
  row "grep -F -c '$text' ($grep_count lines)" "$grep_ms"
  row "one translation search '$text', examples ($translation_results)" "$translation_ms" \
    "$(ratio "$translation_ms" "$grep_ms") x grep (target <= 0.25)"
  row "one folded search '$folded', examples ($folded_results)" "$folded_ms" \
    "$(ratio "$folded_ms" "$grep_ms") x grep (target <= 0.25)"
  row "  the first of a process (search process less check)" "$(first_ms translation)" \
    "$(ratio "$(first_ms translation)" "$grep_ms") x grep"
  row "  the first folded search of a process" "$(first_ms folded)" "$(ratio "$(first_ms folded)" "$grep_ms") x grep"
  row "grep -F -c '$arabic' ($grep_arabic_count lines)" "$grep_arabic_ms"
  row "one Arabic search '$arabic' ($arabic_results)" "$arabic_ms" \
    "$(ratio "$arabic_ms" "$grep_arabic_ms") x grep (target <= 0.5)"
  row "  the first of a process (search process less check)" "$(first_ms arabic)" \
    "$(ratio "$(first_ms arabic)" "$grep_arabic_ms") x grep"
  row "start to the main window, bundled dictionary" "$bundled_ms"
  row "start to the main window, this dictionary" "$large_ms" \
    "$(ratio "$large_ms" "$bundled_ms") x bundled (target <= 2.5)"
  echo
done
