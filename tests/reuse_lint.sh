#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# reuse lint on the source tree's own files: a copy without build folders,
# which may sit in the tree under any name.
#   tests/reuse_lint.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
enter_session -- "$@"
source "$(dirname "$0")/lib/tree.sh"
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
copy_source_tree "$(cd "$1" && pwd)" "$copy"
reuse --root "$copy" lint
