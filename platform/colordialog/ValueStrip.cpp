// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "ValueStrip.h"

#include <QColor>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace colordialog {

ValueStrip::ValueStrip(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(ValueStrip::sizeHint());
    setAccessibleName(QStringLiteral("Value"));
}

void ValueStrip::setColour(int hue, int saturation, int value)
{
    m_hue = hue;
    m_saturation = saturation;
    m_value = value;
    update();
}

void ValueStrip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect s = strip();
    QLinearGradient g(s.topLeft(), s.bottomLeft());
    g.setColorAt(0, QColor::fromHsv(m_hue, m_saturation, 255));
    g.setColorAt(1, Qt::black);
    p.fillRect(s, g);
    p.setPen(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Dark));
    p.drawRect(s.adjusted(-1, -1, 0, 0));
    const int y = s.top() + (255 - m_value) * (s.height() - 1) / 255;
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(palette().color(QPalette::WindowText));
    p.setPen(Qt::NoPen);
    const QPointF arrow[] = {{s.right() + 2.0, y + 0.5}, {s.right() + 8.0, y - 4.5}, {s.right() + 8.0, y + 5.5}};
    p.drawPolygon(arrow, 3);
}

void ValueStrip::pickAt(int y)
{
    const QRect s = strip();
    m_value = 255 - std::clamp(y - s.top(), 0, s.height() - 1) * 255 / std::max(1, s.height() - 1);
    update();
    emit moved(m_value);
}

void ValueStrip::mousePressEvent(QMouseEvent *event) { pickAt(event->position().toPoint().y()); }
void ValueStrip::mouseMoveEvent(QMouseEvent *event) { pickAt(event->position().toPoint().y()); }

void ValueStrip::keyPressEvent(QKeyEvent *event)
{
    int v = m_value;
    switch (event->key()) {
    case Qt::Key_Up: v = std::min(255, v + 1); break;
    case Qt::Key_Down: v = std::max(0, v - 1); break;
    case Qt::Key_PageUp: v = std::min(255, v + 16); break;
    case Qt::Key_PageDown: v = std::max(0, v - 16); break;
    case Qt::Key_Home: v = 255; break;
    case Qt::Key_End: v = 0; break;
    default: QWidget::keyPressEvent(event); return;
    }
    m_value = v;
    update();
    emit moved(v);
}

} // namespace colordialog
