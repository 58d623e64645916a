#!/usr/bin/env bash
# Builds the fuzz targets with clang in their own build directory and runs
# each for a bounded time on a copy of its seed corpus. Fails on any crash,
# leak, timeout or other finding; the input that caused it is left in the
# work directory named at the end.
#
#   tests/fuzz/run.sh <seconds per target> [more libFuzzer options]
#
# FORM847_FUZZ_TARGETS picks targets (default: all, as target:seed folder).
#
# FORM847_FUZZ_BUILD names the build directory (default build-fuzz).
#
# FORM847_FUZZ_SANITIZERS=OFF builds the targets without AddressSanitizer and
# UndefinedBehaviorSanitizer (default ON); give it its own build directory.
set -euo pipefail
if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]]; then
  echo "usage: $0 <seconds> [libFuzzer options]" >&2
  exit 2
fi
seconds=$1
shift
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${FORM847_FUZZ_BUILD:-$root/build-fuzz}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFORM847_FUZZ=ON -DFORM847_FUZZ_SANITIZERS="${FORM847_FUZZ_SANITIZERS:-ON}" -DFORM847_PRINTMOD=OFF >/dev/null
targets=(${FORM847_FUZZ_TARGETS:-validate_file_fuzz:corpus metafile_play_fuzz:metafile_corpus})
cmake --build "$build" --target "${targets[@]%%:*}"

for target in "${targets[@]}"; do
  name=${target%%:*}
  seeds=${target#*:}
  work=$(mktemp -d "${TMPDIR:-/tmp}/form847-fuzz-run-XXXXXX")
  mkdir "$work/corpus"
  cp "$root/tests/fuzz/$seeds"/* "$work/corpus/"
  echo "fuzzing $name for $seconds s; corpus and findings in $work"
  # New inputs go to the copy; the seeds in the tree stay as they are.
  "$build/bin/$name" "$work/corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=16384 -artifact_prefix="$work/" -print_final_stats=1 "$@"
  echo "$name: no findings; corpus in $work"
done
