#!/usr/bin/env bash
# Times checkmod, built as released, on generated filings.
#
#   bench/run.sh            clean filings of 100,000 and 1,000,000 recipients,
#                           and 100,000 recipients with three field findings
#                           each: wall time, peak memory and outcome of each
#   bench/run.sh ratio [N]  checkmod against one read pass of the same file
#                           (bench/read_floor), a clean filing of N recipients
#                           (default 1,000,000), the two run in turn at least
#                           five times each: the median of each and the ratio
#                           of the medians
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFORM847_PRINTMOD=OFF -DFORM847_TESTS=OFF >/dev/null
cmake --build "$build" --target checkmod read_floor support_files >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
success=$(printf 'Validaci\xf3n realizada satisfactoriamente')

# outcome LISTING: what a run left beside its listing.
outcome() {
  local listing=$1 status="${1%.*}.RST"
  # A status file counts only when it holds the success text.
  if [ -f "$status" ] && [ "$(cat "$status")" = "$success" ]; then
    echo "clean"
  elif [ -f "$listing" ]; then
    echo "$(wc -l <"$listing") listing lines"
  else
    echo "no outcome file"
  fi
}

# run LABEL RECIPIENTS FINDINGS
run() {
  local label=$1 recipients=$2 findings=$3
  local data="$work/filing.txt" listing="$work/list.txt"
  python3 bench/make_filing.py "$recipients" --findings "$findings" "$data"
  rm -f "$listing" "$work/list.RST"
  # checkmod answers 1 whenever it got past its set-up, findings or not.
  /usr/bin/time -v -o "$work/time.txt" "$build/bin/checkmod" "/E:$data" "/R:$listing" || true
  local wall rss
  wall=$(sed -n 's/^\s*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time.txt")
  rss=$(sed -n 's/^\s*Maximum resident set size (kbytes): //p' "$work/time.txt")
  printf '%-38s wall %8s   max RSS %6s MB   %s\n' "$label" "$wall" \
    "$(awk -v kb="$rss" 'BEGIN { printf "%.1f", kb / 1024 }')" "$(outcome "$listing")"
  rm -f "$data"
}

# seconds COMMAND...: wall seconds of one run.
seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null || true
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.4f\n", e - s }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

ratio() {
  local recipients=${1:-1000000} runs=7
  local data="$work/filing.txt" listing="$work/list.txt"
  python3 bench/make_filing.py "$recipients" "$data"
  "$build/bin/read_floor" "$data" >/dev/null  # the file in the page cache
  : >"$work/floor.txt"
  : >"$work/checkmod.txt"
  for _ in $(seq "$runs"); do
    seconds "$build/bin/read_floor" "$data" >>"$work/floor.txt"
    rm -f "$listing" "$work/list.RST"
    seconds "$build/bin/checkmod" "/E:$data" "/R:$listing" >>"$work/checkmod.txt"
  done
  local floor checkmod
  floor=$(median <"$work/floor.txt")
  checkmod=$(median <"$work/checkmod.txt")
  printf '%s recipients, %d runs each: read pass %.3f s, checkmod %.3f s (%s), ratio %.1f\n' "$recipients" "$runs" \
    "$floor" "$checkmod" "$(outcome "$listing")" "$(awk -v a="$checkmod" -v b="$floor" 'BEGIN { print a / b }')"
}

if [ "${1:-}" = ratio ]; then
  ratio "${2:-}"
  exit
fi
run "100,000 recipients, clean" 100000 0
run "1,000,000 recipients, clean" 1000000 0
run "100,000 recipients, 3 findings each" 100000 3
