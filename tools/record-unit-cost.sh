#!/usr/bin/env bash
# Compiles record units with the exact command of the build's compile_commands.json and prints the CPU time
# (user + sys) of each against the budget of a record unit; exits 1 when one is over it.
#
#   tools/record-unit-cost.sh [-b build/dev] [-r runs] [unit.cpp ...]
#
# Without units it compiles a few that stand for the rest: the plain record of one table, the biggest record,
# the unit with the most fields (lenient rules, rules of its own), and the model record (a nested list and a
# raw list). With -r N each unit is compiled N times and the fastest run counts: a busy machine only adds time.
# The object goes to a temporary file, so the build tree is left as it was. Configure first (cmake --preset dev).
set -euo pipefail

cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD_DIR="$ROOT/build/dev"
RUNS=1
BUDGET=3.0

usage() {
  echo "usage: $0 [-b build-dir] [-r runs] [unit.cpp ...]" >&2
  exit 2
}

while getopts "b:r:h" option; do
  case $option in
    b) BUILD_DIR=$(cd "$OPTARG" && pwd) ;;
    r) RUNS=$OPTARG ;;
    *) usage ;;
  esac
done
shift $((OPTIND - 1))
[[ $RUNS =~ ^[1-9][0-9]*$ ]] || usage

UNITS=("$@")
if [ ${#UNITS[@]} -eq 0 ]; then
  UNITS=(app/Interfaces/seq_planner.cpp app/Interfaces/nfmanual.cpp app/Interfaces/despacho.cpp
         app/Interfaces/lote.cpp)
fi

DATABASE="$BUILD_DIR/compile_commands.json"
[ -f "$DATABASE" ] || { echo "no $DATABASE: configure the build first" >&2; exit 2; }

OBJECT=$(mktemp --suffix=.o)
TIMES=$(mktemp)
ERRORS=$(mktemp)
trap 'rm -f "$OBJECT" "$TIMES" "$ERRORS"' EXIT

# The command and directory of one source file. CMake writes each entry's keys on lines of their own, in the
# order directory, command, file; the command is a JSON string, so \\ and \" are undone.
entry_of() {
  awk -v file="$1" '
    function value(line) { sub(/^[^:]*: "/, "", line); sub(/",?$/, "", line); return line }
    /^ *"directory": / { directory = value($0) }
    /^ *"command": / { command = value($0) }
    /^ *"file": / { if (value($0) == file) { print directory; print command; exit } }
  ' "$DATABASE"
}

unescape() {
  sed -e 's/\\\\/\x01/g' -e 's/\\"/"/g' -e 's/\x01/\\/g'
}

over=0
for unit in "${UNITS[@]}"; do
  source_file=$(realpath -m "$unit")
  mapfile -t entry < <(entry_of "$source_file")
  if [ ${#entry[@]} -ne 2 ]; then
    echo "$unit: not in $DATABASE" >&2
    over=1
    continue
  fi
  directory=${entry[0]}
  # Its own object file would tell ninja the unit is built; a temporary one leaves the tree alone.
  command=$(printf '%s\n' "${entry[1]}" | unescape | sed -E "s# -o [^ ]+# -o $OBJECT#")

  best=""
  for ((run = 0; run < RUNS; ++run)); do
    status=0
    # The redirections sit inside the timed group: on the timed command itself they would take the report too.
    { TIMEFORMAT='%U %S'; time { (cd "$directory" && sh -c "$command") >/dev/null 2>"$ERRORS"; }; } 2>"$TIMES" \
      || status=$?
    if [ $status -ne 0 ]; then
      echo "$unit: does not compile" >&2
      cat "$ERRORS" >&2
      over=1
      continue 2
    fi
    seconds=$(awk '{ printf "%.2f", $1 + $2 }' "$TIMES")
    if [ -z "$best" ] || awk -v a="$seconds" -v b="$best" 'BEGIN { exit !(a < b) }'; then
      best=$seconds
    fi
  done

  verdict=ok
  if awk -v a="$best" -v b="$BUDGET" 'BEGIN { exit !(a > b) }'; then
    verdict=OVER
    over=1
  fi
  printf '%-44s %6s s CPU (budget %s s) %s\n' "${unit#"$ROOT"/}" "$best" "$BUDGET" "$verdict"
done
exit $over
