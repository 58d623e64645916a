#!/usr/bin/env bash
# Times checkmod, built as released, on generated filings.
#
#   bench/run.sh            clean filings of 100,000 and 1,000,000 recipients,
#                           and 100,000 recipients with three field findings
#                           each: wall time, peak memory and outcome of each
#   bench/run.sh ratio [N]  checkmod against one read pass of the same file
#                           (bench/read_floor), a clean filing of N recipients
#                           (default 1,000,000), the two run in turn eleven
#                           times each: the median of each and the median of
#                           the ratios of the pairs
#   bench/run.sh findings [N]
#                           checkmod on N recipients with three field findings
#                           each against N clean ones (default 100,000), in
#                           turn eleven times each: the medians and the
#                           median of the ratios of the pairs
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

# paired RUNS: the functions `first` and `second` timed in turn RUNS times,
# the listing removed before each; prints the median seconds of each and the
# median of the ratios second / first taken pair by pair, which holds when
# the machine's speed drifts during the runs.
paired() {
  local runs=$1 a b
  : >"$work/first.t"
  : >"$work/second.t"
  : >"$work/ratio.t"
  for _ in $(seq "$runs"); do
    rm -f "$work/list.txt" "$work/list.RST"
    a=$(seconds first)
    rm -f "$work/list.txt" "$work/list.RST"
    b=$(seconds second)
    echo "$a" >>"$work/first.t"
    echo "$b" >>"$work/second.t"
    awk -v a="$a" -v b="$b" 'BEGIN { print b / a }' >>"$work/ratio.t"
  done
  echo "$(median <"$work/first.t") $(median <"$work/second.t") $(median <"$work/ratio.t")"
}

ratio() {
  local recipients=${1:-1000000} runs=11
  python3 bench/make_filing.py "$recipients" "$work/filing.txt"
  "$build/bin/read_floor" "$work/filing.txt" >/dev/null  # the file in the page cache
  first() { "$build/bin/read_floor" "$work/filing.txt"; }
  second() { "$build/bin/checkmod" "/E:$work/filing.txt" "/R:$work/list.txt"; }
  local figures
  read -r -a figures <<<"$(paired "$runs")"
  printf '%s recipients, %d runs each: read pass %.3f s, checkmod %.3f s (%s), ratio %.1f\n' "$recipients" "$runs" \
    "${figures[0]}" "${figures[1]}" "$(outcome "$work/list.txt")" "${figures[2]}"
}

findings() {
  local recipients=${1:-100000} runs=11
  python3 bench/make_filing.py "$recipients" "$work/clean.txt"
  python3 bench/make_filing.py "$recipients" --findings 3 "$work/findings.txt"
  "$build/bin/read_floor" "$work/clean.txt" >/dev/null
  "$build/bin/read_floor" "$work/findings.txt" >/dev/null
  first() { "$build/bin/checkmod" "/E:$work/clean.txt" "/R:$work/list.txt"; }
  second() { "$build/bin/checkmod" "/E:$work/findings.txt" "/R:$work/list.txt"; }
  local figures
  read -r -a figures <<<"$(paired "$runs")"
  printf '%s recipients, %d runs each: clean %.3f s, three findings each %.3f s (%s), ratio %.2f\n' "$recipients" \
    "$runs" "${figures[0]}" "${figures[1]}" "$(outcome "$work/list.txt")" "${figures[2]}"
}

case "${1:-}" in
  ratio)
    ratio "${2:-}"
    exit
    ;;
  findings)
    findings "${2:-}"
    exit
    ;;
esac
run "100,000 recipients, clean" 100000 0
run "1,000,000 recipients, clean" 1000000 0
run "100,000 recipients, 3 findings each" 100000 3
