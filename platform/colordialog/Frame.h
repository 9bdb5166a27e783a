// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

namespace colordialog {

// A one-pixel frame just outside `area`, drawn as four filled bars: at a
// fractional scale each bar still covers whole device pixels, where a
// cosmetic line can fall between them and vanish.
inline void drawFrame(QPainter &p, const QRect &area, const QColor &colour)
{
    const QRect outer = area.adjusted(-1, -1, 1, 1);
    p.fillRect(QRect(outer.left(), outer.top(), outer.width(), 1), colour);
    p.fillRect(QRect(outer.left(), outer.bottom(), outer.width(), 1), colour);
    p.fillRect(QRect(outer.left(), area.top(), 1, area.height()), colour);
    p.fillRect(QRect(outer.right(), area.top(), 1, area.height()), colour);
}

} // namespace colordialog
