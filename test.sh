#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless.
# SANITIZE=1 ./test.sh builds and tests with AddressSanitizer and UBSan in build/asan.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$root/scripts/deps.sh"
ensure_packages "${FEDRANO_PACKAGES[@]}" "${FEDRANO_TEST_FONT_PACKAGES[@]}" "${FEDRANO_TEST_FENSTER_PACKAGES[@]}"

# The sanitizer build leaves out the benchmarks: their timings mean nothing there. Both builds link
# the program's libraries shared, so the test executables stay small on a small disk.
if [ "${SANITIZE:-0}" = 1 ]; then
  build="$root/build/asan"; san=ON; bench=OFF
else
  build="$root/build/debug"; san=OFF; bench=ON
fi
mkdir -p "$build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFEDRANO_SANITIZE=$san -DFEDRANO_BENCH=$bench \
  -DBUILD_SHARED_LIBS=ON \
  >"$build/configure.log" 2>&1 \
  || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" -j"$(nproc)" >"$build/build.log" 2>&1 || { tail -n 200 "$build/build.log"; exit 1; }

# A short run of every fuzz target (a regression check; scripts/fuzz.sh runs them for longer).
if [ "${SANITIZE:-0}" != 1 ] && command -v clang++ >/dev/null; then
  "$root/scripts/fuzz.sh" -runs="${FUZZ_RUNS:-3000}"
fi

export QT_QPA_PLATFORM=offscreen
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
cd "$build"
ctest --output-on-failure -j"$(nproc)"
