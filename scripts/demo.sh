#!/usr/bin/env bash
# Builds checkmod and validates the two sample filings in examples/, showing
# what a caller finds afterwards: the exit code, the error listing and the
# status file.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-demo -G Ninja -DCMAKE_BUILD_TYPE=Release -DFORM847_TESTS=OFF -DFORM847_PRINTMOD=OFF >/dev/null
cmake --build build-demo -j "$(nproc)" --target checkmod support_files
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
show() {  # the files are Windows-1252; show them readable
  if [ -f "$1" ]; then iconv -f WINDOWS-1252 -t UTF-8 "$1"; echo; else echo "(none)"; fi
}
for sample in clean-filing filing-with-findings; do
  echo "== checkmod /E:examples/$sample.txt /R:$out/$sample.txt"
  set +e
  build-demo/bin/checkmod "/E:examples/$sample.txt" "/R:$out/$sample.txt" "/F:$out/flag.txt"
  code=$?
  set -e
  echo "exit code: $code"
  echo "-- error listing:"; show "$out/$sample.txt"
  echo "-- status file:"; show "$out/$sample.RST"
done
