#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Safe to run again:
# packages already present are left as they are.
set -euo pipefail
pkgs=(cmake g++ ninja-build libgtest-dev libgmock-dev clang libclang-rt-14-dev
      qt6-base-dev libzint-dev zlib1g-dev time)
pkgs+=(libsqlite3-dev)  # SQLite 3: the engine under printmod's layout database route
pkgs+=(fonts-liberation2)  # Arial and Courier New of the printed pages: metric-compatible faces
pkgs+=(poppler-utils)  # pdftotext, pdfinfo, pdftoppm: tests read the printed PDF
pkgs+=(libzxing-dev)  # a barcode decoder: tests read the symbols of printed pages back
pkgs+=(cups printer-driver-cups-pdf)  # a real print queue for the black-box print tests
pkgs+=(libcups2-dev)  # libcups: print jobs go to CUPS and the printer checks read the queue's own defaults
missing=()
pkgs+=(xvfb x11-utils)  # a display for printmod's interactive shell in tests: xvfb-run, xwininfo
pkgs+=(qt6-translations-l10n)  # Qt's own dialogs of printmod's shell (file, print) in Spanish
pkgs+=(libx11-dev)  # the lock-key panes of printmod's status bar read the keyboard's indicators
pkgs+=(libfontconfig-dev)  # printmod starts fontconfig itself, before Qt, with its complaints kept off standard error
pkgs+=(clang-format)  # the style test holds every source to .clang-format
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
