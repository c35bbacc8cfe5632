#!/usr/bin/env bash
# The C++ lines a change adds or alters, since it left the main branch (committed or not), laid out
# as .clang-format says. Lines the change does not touch are left as they are; a moved file counts
# only for the lines that differ. Prints what clang-format would change and fails, if anything.
set -euo pipefail
cd "$(dirname "$0")/.."
main=$(git rev-parse --verify -q main || git rev-parse --verify -q origin/main || true)
if [ -z "$main" ]; then
    echo "Nessun ramo main: controllo della formattazione saltato"
    exit 0
fi
base=$(git merge-base HEAD "$main")
changes=$(git diff -U0 -M --no-color "$base" -- '*.cpp' '*.h' | clang-format-diff -p1)
if [ -n "$changes" ]; then
    echo "$changes"
    echo "Righe modificate da formattare come .clang-format (clang-format-diff -p1 -i)"
    exit 1
fi
