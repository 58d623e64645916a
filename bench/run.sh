#!/usr/bin/env bash
# Times checkmod, built as released, on generated filings.
#
#   bench/run.sh            clean filings of 100,000 and 1,000,000 recipients,
#                           and 100,000 recipients with three field findings
#                           each: wall time, peak memory and outcome of each
#   bench/run.sh ratio [N]  checkmod against one read pass of the same file
#                           (bench/read_floor; for the varied filing also
#                           against a line-by-line read, bench/read_lines),
#                           on the clean identical and the
#                           clean varied filing of N recipients (default
#                           1,000,000; make_filing.py tells them apart), the
#                           read pass and the two checkmod runs in turn eleven
#                           times each: the median of each and, for each
#                           filing, the median of its ratios to the read pass
#                           of the same round
#   bench/run.sh findings [N]
#                           checkmod on N recipients with three field findings
#                           each against N clean ones (default 100,000), in
#                           turn eleven times each: the medians and the
#                           median of the ratios of the pairs
#   bench/run.sh varied-findings [N]
#                           checkmod on the varied filing of N recipients
#                           (default 1,000,000) with 10 % of them carrying a
#                           finding, against the clean varied filing: the
#                           same figures
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFORM847_PRINTMOD=OFF -DFORM847_TESTS=OFF >/dev/null
cmake --build "$build" --target checkmod read_floor read_lines support_files >/dev/null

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

# rounds RUNS FUNCTION...: the functions timed in turn RUNS times, the
# listing removed before each; prints the median seconds of each, then the
# median of the ratios of each later one to the first taken round by round,
# which holds when the machine's speed drifts during the runs. The outcome of
# each function's last run is left in $work/N.outcome (N from 1).
rounds() {
  local runs=$1 n i t
  shift
  n=$#
  for i in $(seq "$n"); do : >"$work/$i.t" && : >"$work/$i.ratio"; done
  for _ in $(seq "$runs"); do
    i=0
    for f in "$@"; do
      i=$((i + 1))
      rm -f "$work/list.txt" "$work/list.RST"
      t=$(seconds "$f")
      outcome "$work/list.txt" >"$work/$i.outcome"
      echo "$t" >>"$work/$i.t"
      [ "$i" -gt 1 ] && awk -v a="$(tail -n 1 "$work/1.t")" -v t="$t" 'BEGIN { print t / a }' >>"$work/$i.ratio"
    done
  done
  local figures=()
  for i in $(seq "$n"); do figures+=("$(median <"$work/$i.t")"); done
  for i in $(seq 2 "$n"); do figures+=("$(median <"$work/$i.ratio")"); done
  echo "${figures[*]}"
}

ratio() {
  local recipients=${1:-1000000} runs=11
  python3 bench/make_filing.py "$recipients" "$work/identical.txt"
  python3 bench/make_filing.py "$recipients" --varied "$work/varied.txt"
  # Both files in the page cache; the read pass reads the varied one, of the
  # same size.
  "$build/bin/read_floor" "$work/identical.txt" >/dev/null
  "$build/bin/read_floor" "$work/varied.txt" >/dev/null
  first() { "$build/bin/read_floor" "$work/varied.txt"; }
  second() { "$build/bin/checkmod" "/E:$work/identical.txt" "/R:$work/list.txt"; }
  third() { "$build/bin/checkmod" "/E:$work/varied.txt" "/R:$work/list.txt"; }
  local figures
  read -r -a figures <<<"$(rounds "$runs" first second third)"
  printf '%s recipients, %d runs each: read pass %.3f s\n' "$recipients" "$runs" "${figures[0]}"
  printf '  identical filing: checkmod %.3f s (%s), ratio %.1f\n' "${figures[1]}" "$(cat "$work/2.outcome")" \
    "${figures[3]}"
  printf '  varied filing:    checkmod %.3f s (%s), ratio %.1f\n' "${figures[2]}" "$(cat "$work/3.outcome")" \
    "${figures[4]}"
  # The same varied runs against a plain line-by-line read of the file.
  lines() { "$build/bin/read_lines" "$work/varied.txt"; }
  read -r -a figures <<<"$(rounds "$runs" lines third)"
  printf '  against a line-by-line read pass (%.3f s): varied filing ratio %.1f\n' "${figures[0]}" "${figures[2]}"
}

# against_clean RECIPIENTS WHAT "CLEAN OPTIONS" "FINDINGS OPTIONS": checkmod
# on a filing with findings against the clean one, both of make_filing.py
# with the options given; WHAT names the findings in the line printed.
against_clean() {
  local recipients=$1 what=$2 runs=11
  # shellcheck disable=SC2086  # the options are words
  python3 bench/make_filing.py "$recipients" $3 "$work/clean.txt"
  # shellcheck disable=SC2086
  python3 bench/make_filing.py "$recipients" $4 "$work/findings.txt"
  "$build/bin/read_floor" "$work/clean.txt" >/dev/null
  "$build/bin/read_floor" "$work/findings.txt" >/dev/null
  first() { "$build/bin/checkmod" "/E:$work/clean.txt" "/R:$work/list.txt"; }
  second() { "$build/bin/checkmod" "/E:$work/findings.txt" "/R:$work/list.txt"; }
  local figures
  read -r -a figures <<<"$(rounds "$runs" first second)"
  printf '%s recipients, %d runs each: clean %.3f s, %s %.3f s (%s), ratio %.2f\n' "$recipients" "$runs" \
    "${figures[0]}" "$what" "${figures[1]}" "$(cat "$work/2.outcome")" "${figures[2]}"
}

case "${1:-}" in
  ratio)
    ratio "${2:-}"
    exit
    ;;
  findings)
    against_clean "${2:-100000}" "three findings each" "" "--findings 3"
    exit
    ;;
  varied-findings)
    against_clean "${2:-1000000}" "varied, 10 % with findings" "--varied" "--varied --findings-share 10"
    exit
    ;;
esac
run "100,000 recipients, clean" 100000 0
run "1,000,000 recipients, clean" 1000000 0
run "100,000 recipients, 3 findings each" 100000 3
