#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format (the .clang-format of the root) makes of it.
# Fix the drift with: git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
CLANG_FORMAT=${CLANG_FORMAT:-clang-format}
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -d '' files < <(git ls-files -z '*.cpp' '*.h')
else
  mapfile -d '' files < <(find app host tests bench tools \( -name '*.cpp' -o -name '*.h' \) -print0)
fi
"$CLANG_FORMAT" --dry-run --Werror "${files[@]}"
