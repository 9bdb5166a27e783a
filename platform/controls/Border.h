// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

class QColor;
class QPainter;
class QRect;

// Fills a border `thickness` pixels wide along the inside of `outer`, in the
// painter's current coordinates, as four filled bars that do not overlap:
// at a fractional scale each bar still covers whole device pixels, where a
// cosmetic line can fall between them and vanish, and a translucent colour
// is laid on each pixel once. Where `outer` is narrower than two borders,
// the bars fill all of it. Draws nothing for an empty `outer` or a
// thickness below 1.
void fillBorder(QPainter &p, const QRect &outer, int thickness, const QColor &colour);
