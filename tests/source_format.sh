#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Every C++ source of the tree is as clang-format (.clang-format) writes it;
# the differences are shown. `clang-format -i FILE` mends one.
#   tests/source_format.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/lib/tree.sh"
dir=$(cd "$1" && pwd)
mapfile -d '' files < <(source_files "$dir" | grep -zE '\.(cpp|h)$')
[ ${#files[@]} -gt 0 ] || { echo "no C++ sources under $dir"; exit 1; }
cd "$dir"
unformatted=0
for f in "${files[@]}"; do
  if ! clang-format --style=file "$f" | diff -u --label "$f" --label "$f (formatted)" "$f" -; then
    unformatted=$((unformatted + 1))
  fi
done
[ "$unformatted" -eq 0 ] || { echo "$unformatted of ${#files[@]} files are not formatted"; exit 1; }
echo "${#files[@]} files formatted"
