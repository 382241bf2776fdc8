#!/usr/bin/env bash
# Makes the throwaway Wine prefix of the Windows tests in the build folder, once: headless, without
# prompts to download anything. Made again when Wine's version changes.
#   make_wine_prefix.sh PREFIX
set -euo pipefail
prefix=$1
wine_bin=/usr/lib/wine
version=$("$wine_bin/wine64" --version)
marker="$prefix/.made-by-$version"
[ -f "$marker" ] && exit 0

rm -rf "$prefix"
mkdir -p "$prefix"
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Windows open on a virtual desktop of Wine's own rather than as windows of the display: its size is
# fixed (room for a 1280 by 720 window at 150 %), and Wine waits for no window manager. The wineserver
# is waited for before the display goes.
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash -c '
  set -e
  "$0/wine64" wineboot -i
  "$0/wine64" reg add "HKCU\\Software\\Wine\\Explorer" /v Desktop /d Default /f
  "$0/wine64" reg add "HKCU\\Software\\Wine\\Explorer\\Desktops" /v Default /d 2560x1600 /f
  "$0/wineserver" -w' "$wine_bin"
touch "$marker"
