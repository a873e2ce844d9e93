#!/usr/bin/env bash
# Times one "Load file" of the contour plotter on generated grids: a Release build of
# tobu, then `tobu press fav --pick=FILE Command3` on a 1000 × 1000 grid (1,000,000 rows of
# x y z, about 20 MB) and on the same grid with a direction column drawn as lines.
# The data is generated into a temporary folder and removed afterwards.
#
#   bench/contour_load_bench.sh [RUNS]      (from the repository root; RUNS defaults to 5)

set -euo pipefail
runs=${1:-5}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-release"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# GCC's optimiser sees a possibly uninitialized QString in the scripted desktop's queue of
# picks that is not there; the Release build must not stop on that warning.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTOBU_TESTS=OFF \
    -DCMAKE_CXX_FLAGS=-Wno-maybe-uninitialized >/dev/null
cmake --build "$build" -j2 --target tobu >/dev/null
c++ -O2 -std=c++20 -o "$work/contour_grid" "$root/bench/contour_grid.cpp"
"$work/contour_grid" 1000 >"$work/grid.txt"
"$work/contour_grid" 1000 --angles >"$work/grid_angles.txt"
echo "grid.txt: $(wc -l <"$work/grid.txt") rows, $(du -m "$work/grid.txt" | cut -f1) MB;" \
     "grid_angles.txt: $(du -m "$work/grid_angles.txt" | cut -f1) MB"

measure() {
    local name=$1
    shift
    echo "== $name"
    for ((i = 1; i <= runs; i++)); do
        if [ -x /usr/bin/time ]; then
            /usr/bin/time -f "wall %e s  user %U s  sys %S s  peak %M KiB" \
                "$build/tobu" press fav "$@" >/dev/null
        else
            time "$build/tobu" press fav "$@" >/dev/null
        fi
    done
}

cd "$work"
measure "load, classify and draw 1,000,000 cells" --pick="$work/grid.txt" Command3
measure "the same with 1,000,000 direction lines" Text12=4 Text13=0.8 \
    --pick="$work/grid_angles.txt" Command3
