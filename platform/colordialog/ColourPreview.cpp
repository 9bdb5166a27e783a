// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "ColourPreview.h"

#include <QPainter>

namespace colordialog {

ColourPreview::ColourPreview(const QColor &initial, QWidget *parent)
    : QWidget(parent), m_initial(initial), m_colour(initial)
{
    setMinimumSize(60, 44);
    setAccessibleName(QStringLiteral("New colour above, initial colour below"));
}

void ColourPreview::setColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

void ColourPreview::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const int half = r.height() / 2;
    p.fillRect(QRect(r.left(), r.top(), r.width(), half), m_colour);
    p.fillRect(QRect(r.left(), r.top() + half, r.width(), r.height() - half + 1), m_initial);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(r);
}

} // namespace colordialog
