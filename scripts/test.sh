#!/usr/bin/env bash
# Builds the project and runs every test: once as released, once under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# The print queue of the black-box print tests (root only; they skip without it).
bash tests/print/cups_setup.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
for variant in release sanitize; do
  dir=build-test-$variant
  flags=(-DCMAKE_BUILD_TYPE=Release)
  [ "$variant" = sanitize ] && flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DFORM847_SANITIZE=ON)
  cmake -S . -B "$dir" -G Ninja "${flags[@]}" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest -j "$jobs" --output-on-failure --timeout 300)
done
