#!/usr/bin/env bash
# Builds the fuzz targets with clang (build/fuzz) and runs each of them with the libFuzzer
# options given, e.g.
#   scripts/fuzz.sh -runs=20000              # the short run of ./test.sh
#   scripts/fuzz.sh -max_total_time=600      # ten minutes per target
#   FUZZ_TARGETS="LigaDatFuzz" scripts/fuzz.sh -runs=1000000
# Each target starts from its seed corpus in fuzz/corpus/<target> when there is one; findings
# are written to build/fuzz/findings/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/fuzz"
mkdir -p "$build/findings"
CXX=clang++ CC=clang cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFEDRANO_FUZZ=ON \
  -DFEDRANO_TESTS=OFF -DFEDRANO_BENCH=OFF >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
targets=${FUZZ_TARGETS:-$(cd "$root/fuzz" && ls *Fuzz.cpp | sed 's/\.cpp$//')}
# shellcheck disable=SC2086
cmake --build "$build" -j"$(nproc)" --target $targets >"$build/build.log" 2>&1 || { tail -n 100 "$build/build.log"; exit 1; }

export QT_QPA_PLATFORM=offscreen
status=0
for t in $targets; do
  corpus=()
  [ -d "$root/fuzz/corpus/$t" ] && corpus=("$root/fuzz/corpus/$t")
  if "$build/fuzz/$t" -artifact_prefix="$build/findings/$t-" "$@" "${corpus[@]}" >"$build/$t.log" 2>&1; then
    echo "fuzz $t: $(grep -Eo 'Done [0-9]+ runs' "$build/$t.log" | tail -n1 || echo done)"
  else
    echo "fuzz $t: FINDING (see $build/$t.log)"; tail -n 40 "$build/$t.log"; status=1
  fi
done
exit $status
