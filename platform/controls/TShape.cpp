// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "TShape.h"

#include "SysColors.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

TShape::TShape(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent); // every pixel is ours
}

void TShape::setBrushColor(std::uint32_t colour)
{
    if (colour == m_brushColor)
        return;
    m_brushColor = colour;
    update();
    // The colour is the accessible description; nothing is sent unless an
    // assistive tool listens.
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void TShape::setPressKey(const QKeySequence &key)
{
    m_pressKey = key;
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, Qt::black);
    p.fillRect(r.adjusted(1, 1, -1, -1), colourToRgb(m_brushColor, palette()));
}

void TShape::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit mouseDown();
}
