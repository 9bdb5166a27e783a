// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "Border.h"

#include <QColor>
#include <QPainter>
#include <QRect>

#include <algorithm>

// Splits the border into full-width top and bottom bars, with side bars filling only the rows
// between them, so no corner is painted twice.
void fillBorder(QPainter &p, const QRect &outer, int thickness, const QColor &colour)
{
    if (outer.isEmpty() || thickness < 1)
        return;
    const int x = outer.x(), y = outer.y(), w = outer.width(), h = outer.height();
    // The second bar gets what the first leaves: thickness 3 in height 5 gives top 3, bottom 2 and
    // no side rows.
    const int top = std::min(thickness, h), bottom = std::min(thickness, h - top);
    const int left = std::min(thickness, w), right = std::min(thickness, w - left);
    const int side = h - top - bottom;
    p.fillRect(QRect(x, y, w, top), colour);
    if (bottom > 0)
        p.fillRect(QRect(x, y + h - bottom, w, bottom), colour);
    if (side > 0) {
        p.fillRect(QRect(x, y + top, left, side), colour);
        if (right > 0)
            p.fillRect(QRect(x + w - right, y + top, right, side), colour);
    }
}
