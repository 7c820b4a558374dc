#!/usr/bin/env bash
# Runs the Windows test programs under Wine in a prefix of the build's own, never ~/.wine.
#   wine.sh PREFIX setup           makes a fresh prefix (first start, quietly)
#   wine.sh PREFIX run PROGRAM [ARGUMENTS]
#                                  runs a program with a real X server, returns its exit code
#   wine.sh PREFIX cleanup         stops the prefix's Wine server
set -euo pipefail

export WINEPREFIX="$1"
export WINEDEBUG=-all
# No Mono or Gecko prompts; dwmapi from beside the program when there is one, so the host tests
# can record it, else Wine's own.
export WINEDLLOVERRIDES="mscoree,mshtml=;dwmapi=n,b"
export WINEARCH=win64
action="$2"

case "$action" in
  setup)
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    mkdir -p "$(dirname "$WINEPREFIX")"
    # The first start builds the registry and system folders; wait for it to settle completely.
    wineboot -i >/dev/null 2>&1
    wineserver -w
    ;;
  run)
    shift 2
    # Big enough that no window of the largest DPI case is squeezed to fit. The Wine server is
    # waited for inside, so it never outlives the X server it was started with.
    xvfb-run -a -s "-screen 0 3200x2000x24" bash -c \
      'wine "$@"; status=$?; wineserver -w; exit $status' run "$@" 2>&1 \
      | grep -v -e '^it looks like wine32 is missing' -e 'multiarch needs to be enabled' \
                -e 'execute "dpkg --add-architecture' -e 'apt-get install wine32' \
                -e 'X connection to :[0-9]* broken'
    exit "${PIPESTATUS[0]}"
    ;;
  cleanup)
    wineserver -k 2>/dev/null || true
    ;;
  *)
    echo "usage: $0 PREFIX setup|run PROGRAM|cleanup" >&2
    exit 2
    ;;
esac
