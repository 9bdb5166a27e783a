// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "Border.h"

#include <QColor>
#include <QPainter>
#include <QRect>

namespace colordialog {

// A one-pixel frame just outside `area`.
inline void drawFrame(QPainter &p, const QRect &area, const QColor &colour)
{
    fillBorder(p, area.adjusted(-1, -1, 1, 1), 1, colour);
}

} // namespace colordialog
