#!/usr/bin/env bash
# Loads and searches a large generated dictionary and compares, in the same run and on the same
# file, with wc -l and grep -F -c. Prints the times (best of RUNS) and the ratios.
#   bench/run_dictionary_bench.sh [DICTIONARY_FILE]
# Environment: BUILD (build folder, default build), RUNS (default 5), TEXT (translation search text,
# UTF-8, default "kuća"), ARABIC (id text for the Arabic search, default "vcb").
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
runs=${RUNS:-5}
text=${TEXT:-kuća}
arabic=${ARABIC:-vcb}
file=${1:-$build/bench-data/large-dictionary.txt}
arabtool=$build/app/arabtool
[ -x "$arabtool" ] && [ -x "$build/bench/bench_dictionary" ] || { echo "build first: make all" >&2; exit 1; }
if [ ! -f "$file" ]; then
  mkdir -p "$(dirname "$file")"
  python3 "$root/tools/make_large_dictionary.py" "$file"
fi
pattern=$(printf '%s' "$text" | iconv -f UTF-8 -t CP1250)
scratch=$(mktemp)
trap 'rm -f "$scratch"' EXIT

# Best wall time in milliseconds of RUNS runs; the output goes to a file (grep stops at the first
# match when it writes to /dev/null).
best_ms() {
  local best=""
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    "$@" > "$scratch"
    end=$(date +%s%N)
    local ms=$(( (end - start) / 1000000 ))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  echo "$best"
}

cat "$file" > /dev/null # into the page cache for every contender alike
size=$(stat -c %s "$file")
echo "file: $file ($(( size / 1000000 )) MB, $(wc -l < "$file") lines)"
"$arabtool" check "$file"

wc_ms=$(best_ms wc -l "$file")
check_ms=$(best_ms "$arabtool" check "$file")
grep_ms=$(best_ms grep -F -c "$pattern" "$file")
grep_count=$(cat "$scratch")
search_process_ms=$(best_ms "$arabtool" search --types NVPAST --examples "$text" "$file")
search_results=$(tail -n 1 "$scratch")

# One Execute on the loaded dictionary, from the benchmark program (mean of its iterations).
execute() {
  ARAB_BENCH_DICTIONARY="$file" ARAB_BENCH_TEXT="$text" ARAB_BENCH_ARABIC="$arabic" \
    "$build/bench/bench_dictionary" --benchmark_filter="$1" --benchmark_format=csv 2>/dev/null |
    awk -F, 'NR > 1 { print $3 }'
}
translation_ms=$(execute 'BM_ExecuteTranslation$')
folded_ms=$(execute 'BM_ExecuteTranslationFolded$')
arabic_ms=$(execute 'BM_ExecuteArabic$')

peak_kb=$(python3 - "$arabtool" "$file" <<'PY'
import resource, subprocess, sys
subprocess.run([sys.argv[1], "check", sys.argv[2]], stdout=subprocess.DEVNULL, check=True)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)
PY
)

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { print (b > 0 ? a / b : 0) }'; }

echo
printf '%-44s %10s\n' "wc -l" "${wc_ms} ms"
printf '%-44s %10s   %5.1f x wc -l (target <= 10)\n' "arabtool check (load + sort, whole process)" "${check_ms} ms" \
  "$(ratio "$check_ms" "$wc_ms")"
printf '%-44s %10s   (%s matching lines)\n' "grep -F -c '$text'" "${grep_ms} ms" "$grep_count"
printf '%-44s %10.1f ms   %5.2f x grep (target <= 0.5)\n' "one translation search (Execute)" "$translation_ms" \
  "$(ratio "$translation_ms" "$grep_ms")"
printf '%-44s %10.1f ms   %5.2f x grep\n' "one folded translation search (Execute)" "$folded_ms" \
  "$(ratio "$folded_ms" "$grep_ms")"
printf '%-44s %10.1f ms\n' "one Arabic search (Execute, '$arabic')" "$arabic_ms"
printf '%-44s %10s   (%s)\n' "arabtool search, whole process" "${search_process_ms} ms" "$search_results"
printf '%-44s %10s   %5.2f x file size (target <= 4)\n' "peak memory of arabtool check" "$(( peak_kb / 1024 )) MB" \
  "$(ratio "$(( peak_kb * 1024 ))" "$size")"
