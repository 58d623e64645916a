#!/usr/bin/env bash
# Starts the CUPS scheduler when it is not running and adds the PDF queue on
# which the black-box print tests print (cups-pdf writes each job as a PDF
# file into the submitting user's ~/PDF), set to A4, and queues that
# printmod must refuse or that refuse it: one set to Letter, one at 150 dpi,
# one printing landscape, one that rejects jobs; and one that is stopped
# (it accepts jobs and holds them). It needs root and the cups packages;
# without them it says why and does nothing, and the tests that need the
# queues skip.
#   bash tests/print/cups_setup.sh [queue]
set -u
queue=${1:-FORM847_PDF}
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
if ! command -v cupsd >/dev/null || ! command -v lpadmin >/dev/null || [ ! -f "$ppd" ]; then
  echo "cups_setup: cups or cups-pdf is not installed: no test queue"
  exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "cups_setup: not run as root: no test queue"
  exit 0
fi
running() { lpstat -r 2>/dev/null | grep -q 'is running'; }
if ! running; then
  cupsd
  for _ in $(seq 100); do running && break; sleep 0.1; done
fi
if ! running; then
  echo "cups_setup: the CUPS scheduler does not answer: no test queue"
  exit 0
fi
add_queue() {  # name paper [ppd [lpadmin options...]]
  local name=$1 paper=$2 driver=${3:-$ppd}
  shift 3 2>/dev/null || shift $#
  if ! lpstat -p "$name" >/dev/null 2>&1; then
    if ! lpadmin -p "$name" -E -v cups-pdf:/ -P "$driver" -o printer-is-shared=false -o PageSize="$paper" "$@" \
        2>/dev/null; then
      echo "cups_setup: lpadmin cannot add $name: no test queue"
      return 1
    fi
  fi
  cupsenable "$name" && cupsaccept "$name" && echo "cups_setup: queue $name ($paper $*) ready"
}
add_queue "$queue" A4 || exit 0
add_queue FORM847_LETTER Letter
add_queue FORM847_150DPI A4 "$ppd" -o Resolution=150dpi
add_queue FORM847_LANDSCAPE A4 "$ppd" -o orientation-requested-default=4
add_queue FORM847_REJECT A4 && cupsreject FORM847_REJECT && echo "cups_setup: FORM847_REJECT rejects jobs"
# A stopped queue: it takes jobs and holds them.
# Jobs a stopped queue held for an earlier test run are dropped, so that they
# never fill the scheduler's job list.
add_queue FORM847_HELD A4 && cupsdisable FORM847_HELD && { cancel -a FORM847_HELD 2>/dev/null || true; } &&
  echo "cups_setup: FORM847_HELD holds its jobs"
exit 0
