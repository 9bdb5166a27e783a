// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "TButton.h"

#include "Border.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

TButton::TButton(QWidget *parent) : QPushButton(parent) {}

void TButton::setHint(const QString &hint)
{
    m_hint = hint;
    if (!m_hint.isEmpty() && !m_hintTimer) {
        m_hintTimer = new QTimer(this);
        m_hintTimer->setSingleShot(true);
        m_hintTimer->setInterval(hintPause);
        connect(m_hintTimer, &QTimer::timeout, this, &TButton::showHint);
    }
}

void TButton::showHint()
{
    const QPoint at = mapFromGlobal(QCursor::pos());
    if (!rect().contains(at))
        return;
    QToolTip::showText(QCursor::pos(), m_hint, this, rect(), hintHidePause);
}

bool TButton::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ToolTip: return true; // the hint has its own timing; Qt's tooltip stays out
    case QEvent::Enter:
        if (m_hintTimer)
            m_hintTimer->start();
        break;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
        if (m_hintTimer) {
            m_hintTimer->stop();
            QToolTip::hideText();
        }
        break;
    default: break;
    }
    return QPushButton::event(event);
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    // The keypad's Enter arrives with the keypad modifier.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TButton::paintEvent(QPaintEvent *event)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // Room the style needs around a caption, with a pixel to spare.
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const QSize needed = fontMetrics().size(Qt::TextShowMnemonic, text());
    if (contents.width() >= needed.width() && contents.height() >= needed.height() - 2) {
        QPushButton::paintEvent(event);
        return;
    }
    // Too small for the style's bevel and padding: a flat face with a
    // one-pixel border, the caption centred on all of it. Captions here
    // carry no mnemonic.
    QPainter p(this);
    const QPalette &pal = palette();
    p.fillRect(rect(), isDown() ? pal.mid() : pal.button());
    p.setPen(pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // Centre the ink, not the advance: "<" fills the 7 pixels inside the border.
    const QRect ink = fontMetrics().tightBoundingRect(text());
    const int pressed = isDown() ? 1 : 0;
    p.drawText(rect().center() - ink.center() + QPoint(pressed, pressed), text());
    drawBorder(p, pal.color(hasFocus() ? QPalette::Highlight : QPalette::Dark));
}

void TButton::drawBorder(QPainter &p, const QColor &colour)
{
    // Qt rounds each edge of a widget to the nearest device pixel and cuts
    // off what falls outside, so at 1.25x or 1.5x a line drawn in the
    // widget's own pixels can miss its edge. The border goes on the device
    // pixels the button really covers, after the caption, whose shading
    // could touch it; whole device pixels thick, one at 1.5x, two at 2x.
    const QTransform device = p.deviceTransform();
    const QPointF from = device.map(QPointF(0, 0)), to = device.map(QPointF(width(), height()));
    const QRect covered(QPoint(qRound(from.x()), qRound(from.y())), QPoint(qRound(to.x()) - 1, qRound(to.y()) - 1));
    const int thick = std::max(1, int(devicePixelRatioF()));
    p.save();
    p.setWorldTransform(device.inverted()); // draw in device pixels
    fillBorder(p, covered, thick, colour);
    p.restore();
}
