#!/usr/bin/env bash
# Builds checkmod and printmod and shows what a caller finds after each run.
# checkmod validates the two sample filings in examples/ (the exit code, the
# error listing and the status file); printmod then prints the clean one on
# the cups-pdf queue that the print tests use, and the demo names the PDF it
# produced and saves page 1 of it as a PNG beside it. Without CUPS, cups-pdf
# or root (which the queue's set-up needs) it says so and skips the print.
#   bash scripts/demo.sh [build dir]     (default build-demo)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${1:-build-demo}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFORM847_TESTS=OFF >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target checkmod printmod kompra support_files form_background_files
bin=$(cd "$build/bin" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
show() {  # the files are Windows-1252; show them readable
  if [ -f "$1" ]; then iconv -f WINDOWS-1252 -t UTF-8 "$1"; echo; else echo "(none)"; fi
}
for sample in clean-filing filing-with-findings; do
  echo "== checkmod /E:examples/$sample.txt /R:$out/$sample.txt"
  set +e
  "$bin/checkmod" "/E:examples/$sample.txt" "/R:$out/$sample.txt" "/F:$out/flag.txt"
  code=$?
  set -e
  echo "exit code: $code"
  echo "-- error listing:"; show "$out/$sample.txt"
  echo "-- status file:"; show "$out/$sample.RST"
done

queue=FORM847_PDF
echo "== printmod /E:examples/clean-filing.txt /I:$queue"
skip() {
  echo "print skipped: $1"
  exit 0
}
command -v lpstat >/dev/null || skip "CUPS is not installed (lpstat not found)"
bash tests/print/cups_setup.sh "$queue"
if ! lpstat -p "$queue" >/dev/null 2>&1 || ! lpstat -a "$queue" 2>/dev/null | grep -q accepting; then
  skip "no cups-pdf queue $queue that accepts jobs (tests/print/cups_setup.sh adds it when run as root)"
fi
# The document is named after the data file: a name of this run's own finds
# its PDF among those of other jobs. cups-pdf writes into the user's ~/PDF.
name="demo847x$(date +%Y%m%d%H%M%S)x$$"
pdf_dir="$(getent passwd "$(id -un)" | cut -d: -f6)/PDF"
cp examples/clean-filing.txt "$out/$name.txt"
# printmod writes its barcode source into the current directory.
(cd "$out" && "$bin/printmod" "/E:$out/$name.txt" "/R:$out/$name.lst" "/I:$queue" "/F:$out/flag.txt")
echo "-- error listing:"; show "$out/$name.lst"
echo "-- status file (the declaration id):"; show "$out/$name.RST"
[ -f "$out/$name.RST" ] || { echo "printmod did not print the clean sample" >&2; exit 1; }
pdf=""
for _ in $(seq 120); do
  for f in "$pdf_dir/$name"*.pdf; do
    # A PDF that cups-pdf is still writing has no complete trailer yet.
    [ -f "$f" ] && pdfinfo "$f" >/dev/null 2>&1 && pdf=$f
  done
  [ -n "$pdf" ] && break
  sleep 0.5
done
[ -n "$pdf" ] || { echo "no PDF of the job came out in $pdf_dir within a minute" >&2; exit 1; }
png="${pdf%.pdf}-page1"
pdftoppm -png -r 100 -f 1 -l 1 -singlefile "$pdf" "$png" 2>/dev/null
echo "printed: $pdf ($(pdfinfo "$pdf" 2>/dev/null | sed -n 's/^Pages: *//p') pages)"
echo "page 1:  $png.png"
