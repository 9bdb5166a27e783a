#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Draws the program's icon: the three bytes of a colour value side by side in
# native order (blue, green, red) under a swap arrow; 32 x 32, 16 colours.
# Writes huevane.png (installed in the icon theme) and huevane.xpm (compiled
# into the program as its window icon: XPM needs no image plugin at start-up).
set -euo pipefail
dir=$(dirname "$0")
out=$dir/huevane.png
convert -size 32x32 xc:none \
  -fill '#2050d0' -draw 'roundrectangle 1,3 12,28 3,3' \
  -fill '#20a040' -draw 'rectangle 11,3 20,28' \
  -fill '#d03020' -draw 'roundrectangle 19,3 30,28 3,3' \
  -fill none -stroke '#202020' -strokewidth 1 -draw 'roundrectangle 1,3 30,28 3,3' \
  -stroke white -strokewidth 2 -draw 'line 7,10 25,10' -draw 'line 7,21 25,21' \
  -fill white -stroke none -draw 'polygon 24,6 29,10 24,14' -draw 'polygon 8,17 3,21 8,25' \
  +antialias -dither None -colors 16 -strip -define png:bit-depth=4 PNG8:"$out"
convert "$out" "$dir/huevane.xpm"
sed -i '2s/.*/static const char *const huevane_xpm[] = {/' "$dir/huevane.xpm"
