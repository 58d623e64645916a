#!/usr/bin/env bash
# Starts the CUPS scheduler when it is not running and adds the PDF queue on
# which the black-box print tests print (cups-pdf writes each job as a PDF
# file into the submitting user's ~/PDF), set to A4, and a second one set to
# Letter, which printmod must refuse. It needs root and the cups packages;
# without them it says why and does nothing, and the tests that need the
# queues skip.
#   bash tests/print/cups_setup.sh [queue]
set -u
queue=${1:-FORM847_PDF}
letter_queue=FORM847_LETTER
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
add_queue() {  # name paper
  if ! lpstat -p "$1" >/dev/null 2>&1; then
    if ! lpadmin -p "$1" -E -v cups-pdf:/ -P "$ppd" -o printer-is-shared=false -o PageSize="$2"; then
      echo "cups_setup: lpadmin cannot add $1: no test queue"
      return 1
    fi
  fi
  cupsenable "$1" && cupsaccept "$1" && echo "cups_setup: queue $1 ($2) ready"
}
add_queue "$queue" A4 || exit 0
add_queue "$letter_queue" Letter
exit 0
