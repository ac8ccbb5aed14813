#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts Fedrano.
# The program directory (league index, pictures, league data) is FEDRANO_HOME,
# by default ${XDG_DATA_HOME:-$HOME/.local/share}/fedrano.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$root/scripts/deps.sh"
ensure_packages "${FEDRANO_PACKAGES[@]}"

build="$root/build/release"
mkdir -p "$build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFEDRANO_TESTS=OFF -DFEDRANO_BENCH=OFF \
  >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" --target fedrano -j"$(nproc)" >"$build/build.log" 2>&1 || { tail -n 200 "$build/build.log"; exit 1; }

export FEDRANO_HOME="${FEDRANO_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/fedrano}"
if [ ! -e "$FEDRANO_HOME/LIGA.DAT" ]; then
  # First run: an empty league index (a header record of 600 zero bytes), as an installer leaves it.
  mkdir -p "$FEDRANO_HOME"
  head -c 600 /dev/zero >"$FEDRANO_HOME/LIGA.DAT"
  echo "created an empty league index in $FEDRANO_HOME" >&2
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found. To run Fedrano without one, start it under Xvfb:" >&2
  echo "  apt-get install xvfb xauth && xvfb-run -a -s '-screen 0 1280x1024x24' ./run.sh" >&2
  exit 1
fi
exec "$build/fedrano" "$@"
