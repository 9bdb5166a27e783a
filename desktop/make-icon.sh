#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Draws the program's icon: the three bytes of a colour value side by side in
# native order (blue, green, red) under a swap arrow, the design of
# huevane.svg.
# - icons/huevane-<N>.png, N = 16 ... 256, for the desktop's icon theme:
#   drawn at each size on the design's 32-unit grid, lines never thinner
#   than a pixel, so the small sizes stay sharp;
# - huevane.xpm, 32 x 32 in 16 colours, compiled into the program as its
#   window icon (XPM needs no image plugin at start-up).
set -euo pipefail
dir=$(dirname "$0")
mkdir -p "$dir/icons"

# One size, its every edge on a pixel boundary: the design's 32-unit grid
# scaled and rounded, lines never thinner than a pixel.
draw() { # size, output
  local size=$1 out=$2
  px() { echo "($1 * $size / 32 + 0.5) / 1" | bc; } # a grid position in pixels
  local l t r b radius b1 b2 o w x0 x1 y1 y2 head
  l=$(px 1) t=$(px 3) r=$((size - 1 - l)) b=$(($(px 29) - 1)) radius=$(px 3)
  b1=$(px 11.5) b2=$(px 20)
  o=$(px 1); ((o >= 1)) || o=1
  w=$(px 2); ((w >= 1)) || w=1
  x0=$(px 7) x1=$(($(px 25) - 1))
  y1=$(($(px 10) - w / 2)) y2=$(($(px 21) - w / 2))
  head=$(px 4)
  convert -size "${size}x${size}" xc:none \
    -fill '#d03020' -draw "roundrectangle $l,$t $r,$b $radius,$radius" \
    -fill '#2050d0' -draw "roundrectangle $l,$t $((b1 + radius)),$b $radius,$radius" \
    -fill '#20a040' -draw "rectangle $b1,$t $((b2 - 1)),$b" \
    -fill none -stroke '#202020' -strokewidth "$o" \
    -draw "roundrectangle $(echo "$l + ($o - 1) / 2" | bc -l),$(echo "$t + ($o - 1) / 2" | bc -l) $(echo "$r - ($o - 1) / 2" | bc -l),$(echo "$b - ($o - 1) / 2" | bc -l) $radius,$radius" \
    -stroke none -fill white \
    -draw "rectangle $x0,$y1 $((x1 - head / 2)),$((y1 + w - 1))" \
    -draw "rectangle $((x0 + head / 2)),$y2 $x1,$((y2 + w - 1))" \
    -draw "polygon $((x1 - head)),$((y1 + w / 2 - head)) $((x1 + 1)),$((y1 + w / 2)) $((x1 - head)),$((y1 + w / 2 + head))" \
    -draw "polygon $((x0 + head)),$((y2 + w / 2 - head)) $((x0 - 1)),$((y2 + w / 2)) $((x0 + head)),$((y2 + w / 2 + head))" \
    -strip "$out"
}

for size in 16 24 32 48 64 128 256; do
  draw "$size" "$dir/icons/huevane-$size.png"
done
# The window icon, as first drawn: 16 colours, no antialiasing.
small=$(mktemp --suffix=.png)
trap 'rm -f "$small"' EXIT
convert -size 32x32 xc:none \
  -fill '#2050d0' -draw 'roundrectangle 1,3 12,28 3,3' \
  -fill '#20a040' -draw 'rectangle 11,3 20,28' \
  -fill '#d03020' -draw 'roundrectangle 19,3 30,28 3,3' \
  -fill none -stroke '#202020' -strokewidth 1 -draw 'roundrectangle 1,3 30,28 3,3' \
  -stroke white -strokewidth 2 -draw 'line 7,10 25,10' -draw 'line 7,21 25,21' \
  -fill white -stroke none -draw 'polygon 24,6 29,10 24,14' -draw 'polygon 8,17 3,21 8,25' \
  +antialias -dither None -colors 16 -strip -define png:bit-depth=4 PNG8:"$small"
convert "$small" "$dir/huevane.xpm"
sed -i '2s/.*/static const char *const huevane_xpm[] = {/' "$dir/huevane.xpm"
