#!/usr/bin/env bash
# printmod without any switch, on an X display (Xvfb), opens its main window
# and stays open: the window's caption is found among the display's windows;
# then the test ends the program.
#
#   window_on_display.sh <printmod> <directory of the support files>
set -euo pipefail
program=$1
support=$2
for tool in xvfb-run xwininfo; do
  command -v "$tool" >/dev/null || { echo "$tool is missing"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The program writes its default listing beside itself: a copy runs here.
cp "$program" "$work/printmod"
cp "$support"/*.TAB "$support"/ERROR847.TXT "$work/"
cd "$work"
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY xvfb-run -a bash -c '
  ./printmod 2>printmod.err &
  pid=$!
  found=""
  for _ in $(seq 1 150); do
    if xwininfo -root -tree | grep -q "Modelo 847 - Programa de Prevalidaci"; then found=yes; break; fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  running=no
  kill -0 "$pid" 2>/dev/null && running=yes
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ -z "$found" ]; then echo "no window with the caption; running: $running"; cat printmod.err; exit 1; fi
  echo "main window shown"
'
