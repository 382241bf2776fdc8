#!/usr/bin/env bash
# Renders the root view and the component gallery to PNG under Xvfb, in both themes and the three
# languages, and the feature screens along their end-to-end runs, for review (not an assertion).
# Output: screenshots/ at the top of the repository.
#   tools/screenshots.sh [extra-qml-file ...]
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
OUT="$ROOT/screenshots"
TOOL="$ROOT/build/dev/tools/dromik_screenshot"
mkdir -p "$OUT"
[ -x "$TOOL" ] || ./build.sh build

shoot() { # name, extra arguments...
  local name=$1
  shift
  xvfb-run -a -s "-screen 0 1600x1000x24" "$TOOL" "$OUT/$name.png" "$@" 2>&1 | grep -v XDG_RUNTIME_DIR || true
}

for theme in light dark; do
  dark=()
  [ "$theme" = dark ] && dark=(--dark)
  shoot "root-$theme" "${dark[@]}"
  shoot "gallery-$theme" --qml "$ROOT/tools/Gallery.qml" --size 1100x720 "${dark[@]}"
  shoot "dropdown-menu-$theme" --qml "$ROOT/tools/DropdownGallery.qml" --size 900x640 "${dark[@]}"
  shoot "dropdown-dialog-$theme" --qml "$ROOT/tools/DropdownDialogGallery.qml" --size 900x640 "${dark[@]}"
  shoot "subvao-$theme" --qml "$ROOT/tools/SubVaoGallery.qml" --size 1300x880 "${dark[@]}"
  shoot "despacho-registrado-$theme" --qml "$ROOT/tools/DespachoRegistradoGallery.qml" --size 1000x760 "${dark[@]}"
done
for lang in es en; do
  shoot "gallery-$lang" --qml "$ROOT/tools/Gallery.qml" --size 1100x720 --lang "$lang"
  shoot "subvao-$lang" --qml "$ROOT/tools/SubVaoGallery.qml" --size 1300x880 --lang "$lang"
  shoot "root-$lang" --lang "$lang"
done
# The feature screens as the end-to-end tests drive them against the sandbox, step by step (a light
# Portuguese clerk and a dark Spanish one).
for program in "$ROOT"/build/dev/tests/tests_*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  for e2e in $("$program" --list | grep '_e2e$'); do
    DROMIK_SHOTS_DIR="$OUT" xvfb-run -a -s "-screen 0 1600x1000x24" "$program" "$e2e" >/dev/null 2>&1 || echo "$e2e failed" >&2
  done
done
for extra in "$@"; do
  shoot "$(basename "$extra" .qml)" --qml "$extra"
done
echo "Screenshots in $OUT"
