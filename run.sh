#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts Fedrano.
# The program directory (league index, pictures, league data) is FEDRANO_HOME,
# by default ${XDG_DATA_HOME:-$HOME/.local/share}/fedrano.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Without a display the program cannot start: say so before installing or building anything.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found. Fedrano needs one; without it, run it under Xvfb, which needs the" >&2
  echo "packages xvfb and xauth:" >&2
  echo "  apt-get install xvfb xauth && xvfb-run -a -s '-screen 0 1280x1024x24' ./run.sh" >&2
  exit 1
fi

. "$root/scripts/deps.sh"
. "$root/scripts/build-target.sh"
ensure_packages "${FEDRANO_PACKAGES[@]}"

build="$root/build/release"
mkdir -p "$build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFEDRANO_TESTS=OFF -DFEDRANO_BENCH=OFF \
  >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
# The first build takes minutes (README.md); on a terminal its progress shows on one line,
# otherwise a line names build.log and one follows at every tenth of the build.
build_target "$build" fedrano Fedrano

export FEDRANO_HOME="${FEDRANO_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/fedrano}"
if [ ! -e "$FEDRANO_HOME/LIGA.DAT" ]; then
  # First run: an empty league index (a header record of 600 zero bytes) and the picture
  # folders the program reads.
  mkdir -p "$FEDRANO_HOME"/{WAPPEN/klein,Flaggen,BMP}
  head -c 600 /dev/zero >"$FEDRANO_HOME/LIGA.DAT"
  echo "created an empty league index and the picture folders in $FEDRANO_HOME" >&2
fi

exec "$build/fedrano" "$@"
