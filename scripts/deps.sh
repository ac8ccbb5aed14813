# Sourced by run.sh and test.sh: installs the Debian packages the project needs, and only
# those that are missing; quiet when everything is there.
FEDRANO_PACKAGES=(cmake ninja-build ccache g++ libgtest-dev libgmock-dev libbenchmark-dev
                  qt6-base-dev qt6-charts-dev libqt6opengl6-dev  # Qt Charts' CMake files need Qt6OpenGL
                  fonts-dejavu-core fonts-dejavu-extra           # the program's fonts: DejaVu Sans and its Condensed
                  qt6-translations-l10n                          # Qt's own dialogs in German (qtbase_de)
                  clang libclang-rt-14-dev)                      # the fuzz targets (libFuzzer)

# The window check in real frames: an X server without a screen and a window manager on it.
FEDRANO_TEST_FENSTER_PACKAGES=(xvfb xauth openbox)

# The fonts a desktop often has beside them, for the test run that checks the windows and printouts
# with each of them installed.
FEDRANO_TEST_FONT_PACKAGES=(fonts-urw-base35 fonts-liberation2)

ensure_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "installing: ${missing[*]}" >&2
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}
