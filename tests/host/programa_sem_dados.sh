#!/usr/bin/env bash
# Starts a copy of the program in a folder without "data": it must stop with exit code 1 and say why,
# rather than open a window without its configuration.
#   programa_sem_dados.sh PROGRAM
set -uo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$1" "$folder/dromik"
"$folder/dromik" >"$folder/out.txt" 2>&1
status=$?
cat "$folder/out.txt"
if [ "$status" -ne 1 ]; then
  echo "expected exit code 1, got $status" >&2
  exit 1
fi
grep -q "Start-up stopped" "$folder/out.txt" || { echo "no start-up message" >&2; exit 1; }
