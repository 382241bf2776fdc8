#!/usr/bin/env bash
# Runs a Windows test program under Wine, headless: on a virtual display of its own, in the prefix that
# make_wine_prefix.sh made. The wineserver ends with the program, so the next run starts clean.
#   run_under_wine.sh PREFIX PROGRAM [ARGUMENTS...]
set -euo pipefail
export WINEPREFIX=$1
shift
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine_bin=/usr/lib/wine
exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
    bash -c '"$0" -p0 && "$1" "${@:2}"; status=$?; "$0" -w; exit $status' \
    "$wine_bin/wineserver" "$wine_bin/wine64" "$@"
