#!/usr/bin/env bash
# On a Wayland desktop the program is a Wayland client of its own (Qt's Wayland platform, from
# qt6-wayland), even where the desktop also offers X11 through XWayland. A headless Weston stands
# in for the desktop's compositor beside the test's X server (xvfb-run): the program must start,
# stay up, and open no X11 window.
# Usage: wayland_session_test.sh PROGRAM
set -euo pipefail
program=$1

work=$(mktemp -d)
chmod 700 "$work"
weston_pid= program_pid=
cleanup() {
  [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
  [[ -n "$weston_pid" ]] && kill "$weston_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

XDG_RUNTIME_DIR=$work weston --backend=headless-backend.so --socket=wayland-test --idle-time=0 \
  > "$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 1 100); do [[ -S "$work/wayland-test" ]] && break; sleep 0.1; done
[[ -S "$work/wayland-test" ]] || { echo "weston did not start"; cat "$work/weston.log"; exit 1; }

# The headless compositor has no seat, and Qt 6.4's Wayland input method crashes without one;
# a desktop always has a seat, so the test alone turns the input method off.
env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY=wayland-test \
  XDG_SESSION_TYPE=wayland QT_QPA_PLATFORMTHEME= QT_IM_MODULE=none \
  OLVANE_DATA_DIR="$work/data" "$program" > "$work/program.log" 2>&1 &
program_pid=$!

# Started: the settings folder is made once the app library runs.
for _ in $(seq 1 100); do [[ -d "$work/data/tulvio" ]] && break; sleep 0.1; done
sleep 3
if ! kill -0 "$program_pid" 2>/dev/null; then
  echo "the program ended on the Wayland desktop"; cat "$work/program.log"; exit 1
fi
[[ -d "$work/data/tulvio" ]] || { echo "the program never got going"; cat "$work/program.log"; exit 1; }
if [[ -n "$(xdotool search --name '^Tulvio$' 2>/dev/null || true)" ]]; then
  echo "the program opened an X11 window instead of a Wayland one"; exit 1
fi
echo "a Wayland client of its own"
