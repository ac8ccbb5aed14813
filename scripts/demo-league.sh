#!/usr/bin/env bash
# Fills a program directory with two generated demo leagues, so that ./run.sh shows real-looking
# data at once: "Demo-Oberliga Süd", an Oberliga (18 clubs, 2001/02 to 2006/07), and
# "Demo-Straßenliga", a Verbandsliga (12 clubs, 2004/05 to 2006/07), with umlauts and ß in names, with
# fixtures, results, squads, match details and their statistics; the newest season of each is
# still running. They hold what every window shows: player and coach careers, penalties missed and
# saved, cards, rulings, bonus points, club cautions, deciders, relegation matches with match
# details, champions and cup winners, European participations (tests/support/DemoLigen.h). It
# shows each league and season as it writes them. The same call writes the same bytes.
#
#     scripts/demo-league.sh [program directory]
#
# The directory defaults to FEDRANO_HOME, else to the one ./run.sh uses. It is created with an
# empty league index when missing; the demo leagues are added to an index that is there. When
# the index already holds a league of a demo league's name or extension (451, 452), nothing is
# written and the script ends with an error.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$root/scripts/deps.sh"
. "$root/scripts/build-target.sh"
ensure_packages "${FEDRANO_PACKAGES[@]}"

ziel="${1:-${FEDRANO_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/fedrano}}"

# A build that has the tools already (the one ./test.sh makes, or an earlier demo build) is
# reused: only the generator is brought up to date in it. Otherwise a build of its own is
# configured, and only the generator is built there.
build=""
for kandidat in "$root/build/debug" "$root/build/demo"; do
  if [ -f "$kandidat/CMakeCache.txt" ] && grep -q '^FEDRANO_TESTS:BOOL=ON' "$kandidat/CMakeCache.txt"; then
    build="$kandidat"
    break
  fi
done
if [ -z "$build" ]; then
  build="$root/build/demo"
  mkdir -p "$build"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFEDRANO_TESTS=ON -DFEDRANO_BENCH=OFF \
    >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
fi
# A first build takes minutes; on a terminal its progress shows on one line, otherwise a line
# names build.log and one follows at every tenth of the build.
build_target "$build" demoliga "the demo tool"

# Writing took 13 to 22 seconds with the optimised build of its own and 27 to 48 with the Debug
# build of ./test.sh, on 8 cores at a load of 10 to 19 (README.md).
dauer="13 to 22 seconds"
[ "$build" = "$root/build/debug" ] && dauer="27 to 48 seconds"
echo "writing the demo leagues into $ziel ($dauer)" >&2
QT_QPA_PLATFORM=offscreen "$build/tests/demoliga" "$ziel"
mkdir -p "$ziel"/{WAPPEN/klein,Flaggen,BMP}
echo "done; start Fedrano on it with: FEDRANO_HOME='$ziel' ./run.sh" >&2
