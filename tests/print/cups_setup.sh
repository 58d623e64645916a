#!/usr/bin/env bash
# Starts the CUPS scheduler when it is not running and adds the PDF queue on
# which the black-box print tests print (cups-pdf writes each job as a PDF
# file into the submitting user's ~/PDF). It needs root and the cups
# packages; without them it says why and does nothing, and the tests that
# need the queue skip.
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
if ! lpstat -p "$queue" >/dev/null 2>&1; then
  if ! lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd" -o printer-is-shared=false -o PageSize=A4; then
    echo "cups_setup: lpadmin cannot add $queue: no test queue"
    exit 0
  fi
fi
cupsenable "$queue" && cupsaccept "$queue"
echo "cups_setup: queue $queue ready"
