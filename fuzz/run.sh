#!/usr/bin/env bash
# Runs every fuzz target of a build for an equal share of the time given, from its seeds (the
# test fixtures of what it reads, and fuzz/seeds/<target>). New inputs go to
# BUILD/corpus/<target>, a crashing input to BUILD/crashes/, each target's output to
# BUILD/logs/. Exits 1 when any target found something.
#   fuzz/run.sh BUILD SECONDS_IN_ALL [libFuzzer option]...
set -uo pipefail
if [ $# -lt 2 ]; then
    echo "usage: $0 BUILD SECONDS_IN_ALL [libFuzzer option]..." >&2
    exit 2
fi
build=$1
seconds=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")

# The fixtures of the tests of each reader are its seeds.
seeds_of() {
    case $1 in
    numeric_items | numeric_table) echo "$root/tests/shell/fixtures" ;;
    least_squares_file | rma_table) echo "$root/tests/regression/fixtures" ;;
    uniaxial_records | plot_file) echo "$root/tests/labtest/fixtures" ;;
    contour_table) [ -d "$root/tests/contour/fixtures" ] && echo "$root/tests/contour/fixtures" ;;
    strength_tests) echo "$root/tests/strength/fixtures $root/examples" ;;
    esac
    [ -d "$here/seeds/$1" ] && echo "$here/seeds/$1"
}

targets=()
for file in "$build"/fuzz_*; do
    [ -f "$file" ] && [ -x "$file" ] && targets+=("$file")
done
if [ ${#targets[@]} -eq 0 ]; then
    echo "$0: no fuzz targets in $build" >&2
    exit 2
fi
share=$((seconds / ${#targets[@]}))
[ "$share" -ge 1 ] || share=1

export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
failed=()
for target in "${targets[@]}"; do
    name=${target##*/fuzz_}
    mkdir -p "$build/corpus/$name" "$build/crashes" "$build/logs"
    echo "== fuzz_$name, $share s"
    # shellcheck disable=SC2046
    if ! "$target" -max_total_time="$share" -timeout=10 -print_final_stats=1 \
        -dict="$here/number.dict" -artifact_prefix="$build/crashes/$name-" "$@" \
        "$build/corpus/$name" $(seeds_of "$name") 2>"$build/logs/$name.log"; then
        tail -n 40 "$build/logs/$name.log"
        failed+=("$name")
    fi
    grep -E '^Done ' "$build/logs/$name.log"
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzzing found failures in: ${failed[*]} (inputs in $build/crashes)" >&2
    exit 1
fi
echo "fuzzing: ${#targets[@]} passed, 0 failed"
