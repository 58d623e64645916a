#!/usr/bin/env bash
# Times checkmod, built as released, on generated filings: clean filings of
# 100,000 and 1,000,000 recipients, and 100,000 recipients with three field
# findings each. Prints the wall time and the peak memory of each run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFORM847_PRINTMOD=OFF -DFORM847_TESTS=OFF >/dev/null
cmake --build "$build" --target checkmod support_files >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run LABEL RECIPIENTS FINDINGS
run() {
  local label=$1 recipients=$2 findings=$3
  local data="$work/filing.txt" listing="$work/list.txt"
  python3 bench/make_filing.py "$recipients" --findings "$findings" "$data"
  rm -f "$listing" "$work/list.RST"
  # checkmod answers 1 whenever it got past its set-up, findings or not.
  /usr/bin/time -v -o "$work/time.txt" "$build/bin/checkmod" "/E:$data" "/R:$listing" || true
  local wall rss outcome
  wall=$(sed -n 's/^\s*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time.txt")
  rss=$(sed -n 's/^\s*Maximum resident set size (kbytes): //p' "$work/time.txt")
  if [ -f "$work/list.RST" ]; then
    outcome="clean"
  elif [ -f "$listing" ]; then
    outcome="$(wc -l <"$listing") listing lines"
  else
    outcome="no outcome file"
  fi
  printf '%-38s wall %8s   max RSS %6s MB   %s\n' "$label" "$wall" \
    "$(awk -v kb="$rss" 'BEGIN { printf "%.1f", kb / 1024 }')" "$outcome"
  rm -f "$data"
}

run "100,000 recipients, clean" 100000 0
run "1,000,000 recipients, clean" 1000000 0
run "100,000 recipients, 3 findings each" 100000 3
