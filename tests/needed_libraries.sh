#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Huevane developers
# SPDX-License-Identifier: MIT
# The program's needed libraries start with Qt and the C and C++ run-times,
# as a plain Qt program's do: the dynamic linker looks every symbol up along
# that list, and the libraries the program also uses itself (fontconfig,
# xcb, Qt D-Bus) put before the run-times made every lookup longer.
#   tests/needed_libraries.sh PROGRAM
set -euo pipefail
needed=$(readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
first='libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6 libstdc++.so.6 libm.so.6 libgcc_s.so.1 libc.so.6'
echo "needed:" $needed
head=$(head -n 7 <<<"$needed" | sort | xargs)
want=$(tr ' ' '\n' <<<"$first" | sort | xargs)
[ "$head" = "$want" ] || { echo "the first seven are not Qt's three and the run-times: $first"; exit 1; }
