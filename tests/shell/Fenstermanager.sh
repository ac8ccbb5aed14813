#!/usr/bin/env bash
# The window system of the window check in real frames (FensterImRahmenTest.cpp): an X server
# without a screen of its own (Xvfb) with one screen of 1024 x 768 pixels, and the window manager
# openbox on it, which draws every window's frame with its title bar and places it as asked.
#
#     Fenstermanager.sh start DIR    # DIR/display names the display (":N") once openbox runs
#     Fenstermanager.sh stopp DIR
#
# Xvfb takes the first free display, so that several checks may run side by side. ./test.sh
# installs xvfb, xauth and openbox (scripts/deps.sh). Where Xvfb is installed but cannot start
# (a machine that allows no X server), `start` ends with 77, which CTest counts as skipped, and
# the check skips its tests with a message; under CI (the variable CI set, as .ci/run sets it) it
# fails instead: there the check must run.
set -euo pipefail
aktion=${1:?start or stopp}
ordner=${2:?directory}

warte_auf() {  # a file that is not empty, up to 20 s or until the process $2 ends
  local i
  for i in $(seq 200); do
    [ -s "$1" ] && return 0
    kill -0 "$2" 2>/dev/null || { [ -s "$1" ]; return; }
    sleep 0.1
  done
  return 1
}

case $aktion in
start)
  for programm in Xvfb openbox; do
    command -v "$programm" >/dev/null || {
      echo "$programm is missing: ./test.sh installs xvfb, xauth and openbox (scripts/deps.sh)" >&2
      exit 1
    }
  done
  rm -rf "$ordner"
  mkdir -p "$ordner/config"
  # Both run in the background, detached from this script and its output, until `stopp`.
  setsid Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$ordner/nummer" \
    </dev/null >"$ordner/xvfb.log" 2>&1 &
  echo $! >"$ordner/xvfb.pid"
  if ! warte_auf "$ordner/nummer" "$(cat "$ordner/xvfb.pid")"; then
    kill "$(cat "$ordner/xvfb.pid")" 2>/dev/null || true
    echo "Xvfb did not start:" >&2
    cat "$ordner/xvfb.log" >&2
    [ -n "${CI:-}" ] && exit 1
    echo "The window check in real frames (JedesFensterImRahmen) is skipped on this machine." >&2
    exit 77
  fi
  display=":$(tr -d '[:space:]' <"$ordner/nummer")"
  # openbox with its own settings as installed (none of the user's), ready once it has run its
  # start command.
  DISPLAY=$display XDG_CONFIG_HOME="$ordner/config" setsid openbox --startup "touch $ordner/bereit" \
    </dev/null >"$ordner/openbox.log" 2>&1 &
  echo $! >"$ordner/openbox.pid"
  for i in $(seq 200); do
    [ -e "$ordner/bereit" ] && break
    sleep 0.1
  done
  [ -e "$ordner/bereit" ] || { echo "openbox did not start:" >&2; cat "$ordner/openbox.log" >&2; exit 1; }
  echo "$display" >"$ordner/display"
  echo "Xvfb and openbox on $display"
  ;;
stopp)
  for dienst in openbox xvfb; do
    if [ -s "$ordner/$dienst.pid" ]; then
      kill "$(cat "$ordner/$dienst.pid")" 2>/dev/null || true
    fi
  done
  rm -f "$ordner/display" "$ordner/openbox.pid" "$ordner/xvfb.pid"
  ;;
*)
  echo "usage: $0 start|stopp DIR" >&2
  exit 2
  ;;
esac
