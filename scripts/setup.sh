#!/usr/bin/env bash
# Installs what Noverra needs, when missing: with no option what building and
# running the program needs (scripts/run.sh), with --tests what the tests add
# as well (scripts/test.sh). Safe to run again: it installs nothing that is
# already there.
set -euo pipefail

# The compiler and build tools; Qt 6 Widgets with its platform plugins (and
# the OpenGL headers that Qt6Gui's CMake package asks for); Hunspell with an
# English dictionary and libxcb, which the framework links; the fonts that
# its controls and pictures are drawn in; and Xvfb with xauth for scripts/run.sh
# without a display.
program_packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev
  libhunspell-dev hunspell-en-us libxcb1-dev
  fonts-dejavu-core fonts-liberation2
  xvfb xauth
)
# Clang with its sanitizer runtimes; Qt Test and GoogleTest; for the
# end-to-end tests a window manager, the X tools that drive and read the
# program, and Xlib for the test programs; and the X extensions that
# bench/run.sh's watcher uses.
test_packages=(
  clang libclang-rt-14-dev
  libqt6test6 libgtest-dev
  openbox xdotool xclip x11-utils libx11-dev
  libxdamage-dev libxtst-dev
)

packages=("${program_packages[@]}")
case "${1:-}" in
  "") ;;
  --tests) packages+=("${test_packages[@]}") ;;
  *) echo "Usage: scripts/setup.sh [--tests]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

((${#missing[@]})) || exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Installing the missing packages needs root rights, and there is no sudo. As root, run:" >&2
    echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
# Fresh package lists first: on a new machine they are empty or stale, and
# the install would not find the packages.
"${sudo_cmd[@]}" apt-get update -qq
# Through env, so that the setting reaches apt-get past sudo.
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
