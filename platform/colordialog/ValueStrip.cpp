// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "ValueStrip.h"

#include "ColourDialogAccessible.h"
#include "Frame.h"

#include <QAccessible>
#include <QColor>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace colordialog {

// Paints a vertical gradient with an arrow at the current value, and turns mouse and keys into new
// values. Both kinds of input end in choose(), which stores the value through setColour() and then
// emits moved(). setColour() itself emits nothing, so a colour can be set from outside without an
// echo.
ValueStrip::ValueStrip(QWidget *parent) : QWidget(parent)
{
    installDialogWidgetAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(ValueStrip::sizeHint());
    // Not "... slider": a screen reader says the role after the name.
    setAccessibleName(tr("Value strip"));
}

void ValueStrip::setColour(int hue, int saturation, int value)
{
    m_hue = hue;
    m_saturation = saturation;
    // Assistive tools are told only of a changed value; a new hue or saturation alone just
    // repaints.
    if (value != m_value) {
        m_value = value;
        QAccessibleValueChangeEvent event(this, value);
        QAccessible::updateAccessibility(&event);
    }
    update();
}

void ValueStrip::choose(int value)
{
    setColour(m_hue, m_saturation, value);
    emit moved(value);
}

void ValueStrip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect s = stripRect();
    QLinearGradient g(s.topLeft(), s.bottomLeft());
    g.setColorAt(0, QColor::fromHsv(m_hue, m_saturation, 255));
    g.setColorAt(1, Qt::black);
    p.fillRect(s, g);
    drawFrame(p, s, palette().color(hasFocus() ? QPalette::Highlight : QPalette::Dark));
    // The inverse of pickAt(): 255 lands on the strip's first row, 0 on its last, and 0.5 aims at
    // the row's centre.
    const qreal y = s.top() + (255 - m_value) * (s.height() - 1) / 255.0 + 0.5;
    const qreal left = s.right() + 2.0, right = left + arrowWidth;
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(palette().color(QPalette::WindowText));
    p.setPen(Qt::NoPen);
    const QPointF arrow[] = {{left, y}, {right, y - 5}, {right, y + 5}};
    p.drawPolygon(arrow, 3);
}

void ValueStrip::pickAt(int y)
{
    const QRect s = stripRect();
    const int h = std::max(1, s.height() - 1);
    // Rounds to the nearest value; a drag past either end stays at 255 or 0. In a strip 180 high,
    // h is 179 and row 90 gives (22950 + 89) / 179 = 128, so value 127.
    choose(255 - (std::clamp(y - s.top(), 0, s.height() - 1) * 255 + h / 2) / h);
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
    // Returns before choose(), so other keys emit nothing.
    default: QWidget::keyPressEvent(event); return;
    }
    choose(v);
}

} // namespace colordialog
