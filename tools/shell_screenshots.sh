#!/usr/bin/env bash
# Runs the interactive shell's tests on a real X display (Xvfb, Qt's xcb
# platform) and saves pictures of its windows: the main window, the open
# dialog, the about box and the error-listing preview.
#
#   bash tools/shell_screenshots.sh [build dir] [picture dir]
#
# The build dir defaults to build-rel, the pictures go to shots/ in it.
# Only the picture test runs: on a real display the other shell tests would
# open the print dialog where no default printer exists, and wait for a click.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-rel}
shots=${2:-$build/shots}
tests="$build/bin/shell_tests"
[ -x "$tests" ] || { echo "no $tests: build the project first" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: bash scripts/setup.sh" >&2; exit 1; }
mkdir -p "$shots"
shots=$(cd "$shots" && pwd)
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY FORM847_SHOT_DIR="$shots" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$tests" --gtest_filter='Screenshots.*'
ls -1 "$shots"/*.png
