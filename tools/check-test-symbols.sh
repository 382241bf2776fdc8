#!/usr/bin/env bash
# Test classes share programs, so two test sources of one program must not both define a global-namespace
# entity of the same name (a helper struct, an inline function): the linker would keep one of them for
# both, silently. Lists every such weak symbol and fails when there is one.
#   tools/check-test-symbols.sh <build folder>
set -euo pipefail
build=${1:?usage: $0 <build folder>}
status=0
for dir in "$build"/tests/CMakeFiles/tests_*.dir; do
  [ -d "$dir" ] || continue
  # "object: address type symbol", one nm for the whole program
  shared=$(find "$dir" -name 'tst_*.cpp.o' -print0 | xargs -0 -r nm -A --defined-only | awk '
    $2 ~ /^[WVu]$/ {
      object = $1; symbol = $3
      if (!match(symbol, /^_ZN[KVRO]*[0-9]+/) && !match(symbol, /^_Z[0-9]+/)) next
      head = substr(symbol, 1, RLENGTH); sub(/^_ZN?[KVRO]*/, "", head)
      name = substr(symbol, RLENGTH + 1, head + 0)
      if (name ~ /^(dromik|std|nlohmann|QCoro|__gnu_cxx|__cxxabiv1|Q|q)/) next
      if (!((symbol, object) in seen)) { seen[symbol, object] = 1; count[symbol]++ }
    }
    END { for (s in count) if (count[s] > 1) print s }')
  if [ -n "$shared" ]; then
    echo "$(basename "$dir" .dir): defined by more than one test source:"
    echo "$shared" | c++filt | sed 's/^/  /'
    status=1
  fi
done
exit $status
