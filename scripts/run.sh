#!/usr/bin/env bash
# Sets up, builds and starts Noverra. Without an X display it starts a virtual
# one: Noverra runs on X only, so a Wayland session alone does not count.
# Its own build folder holds the program and its bundle only, without tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build-run -DBUILD_TESTING=OFF
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" build-run/install/bin/noverra
fi
exec build-run/install/bin/noverra
