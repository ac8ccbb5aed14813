#!/usr/bin/env bash
# Builds the fuzz targets with clang (build/fuzz) and runs each of them with the libFuzzer
# options given, e.g.
#   scripts/fuzz.sh -runs=3000               # the short run of ./test.sh
#   scripts/fuzz.sh -max_total_time=600      # ten minutes per target
#   FUZZ_TARGETS="LigaDatFuzz" scripts/fuzz.sh -runs=1000000
# Each target starts from a seed corpus written from a generated league (FuzzSaatgut) and
# keeps what it finds new in build/fuzz/corpus/<target>; findings go to build/fuzz/findings/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/fuzz"
mkdir -p "$build/findings"
CXX=clang++ CC=clang cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFEDRANO_FUZZ=ON \
  -DFEDRANO_TESTS=OFF -DFEDRANO_BENCH=OFF >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
targets=${FUZZ_TARGETS:-$(cd "$root/fuzz" && ls *Fuzz.cpp | sed 's/\.cpp$//')}
# shellcheck disable=SC2086
cmake --build "$build" -j"$(nproc)" --target FuzzSaatgut $targets >"$build/build.log" 2>&1 || { tail -n 100 "$build/build.log"; exit 1; }
rm -rf "$build/saatgut"
ASAN_OPTIONS=detect_leaks=0 "$build/fuzz/FuzzSaatgut" "$build/saatgut"

# The targets that read whole person and season files get inputs of a few records: a reader's
# faults show on small files as well, and small inputs run many times faster. An option
# -max_len given on the command line comes later and wins.
declare -A hoechstlaenge=([PersonenDateienFuzz]=4096 [PersonenGanzFuzz]=4096 [SaisonStatistikFuzz]=4096
  [DetailLeserFuzz]=4096)

# A small quarantine of freed memory and no filling of new blocks: the readers allocate and free
# whole files for every input, and the sanitizer's defaults (256 MB held back, every block
# filled) cost more than the reading. Freed blocks of an input stay poisoned all the same.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16:max_malloc_fill_size=0}
export QT_QPA_PLATFORM=offscreen
status=0
for t in $targets; do
  mkdir -p "$build/corpus/$t"
  corpus=("$build/corpus/$t")
  [ -d "$build/saatgut/$t" ] && corpus+=("$build/saatgut/$t")
  laenge=()
  [ -n "${hoechstlaenge[$t]:-}" ] && laenge=(-max_len="${hoechstlaenge[$t]}")
  if "$build/fuzz/$t" -artifact_prefix="$build/findings/$t-" "${laenge[@]}" "$@" "${corpus[@]}" >"$build/$t.log" 2>&1; then
    echo "fuzz $t: $(grep -Eo 'Done [0-9]+ runs' "$build/$t.log" | tail -n1 || echo done)"
  else
    echo "fuzz $t: FINDING (see $build/$t.log)"; tail -n 40 "$build/$t.log"; status=1
  fi
done
exit $status
