#!/usr/bin/env bash
# Every C++ source of the tree is formatted as .clang-format says: prints the
# files that are not and fails. Skipped (77) without clang-format or outside a
# git checkout.
#
#   format_check.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 1
command -v clang-format >/dev/null || { echo "no clang-format: skipped"; exit 77; }
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null) || { echo "not a git checkout: skipped"; exit 77; }
bad=()
for f in $files; do
  clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if [ ${#bad[@]} -gt 0 ]; then
  printf 'not formatted by .clang-format: %s\n' "${bad[@]}"
  exit 1
fi
