// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "GrabScreenColourPicker.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace colordialog {

// Runs one pick as a mode of the host window: start installs this object as its event filter and
// takes both grabs, and end undoes that before it sends a signal. Timer ticks and mouse moves lead
// to follow, which reports the pixel under the pointer. The filter turns clicks, keys and the
// hiding of the host into end, which sends picked or cancelled, then finished.
GrabScreenColourPicker::GrabScreenColourPicker(QWidget *host)
    : ScreenColourPicker(host), m_host(host), m_timer(new QTimer(this))
{
    // The pointer may move over windows that send us no events.
    m_timer->setInterval(30);
    connect(m_timer, &QTimer::timeout, this, &GrabScreenColourPicker::follow);
}

QString GrabScreenColourPicker::usage() const
{
    return tr("Click anywhere on the screen to take its colour; Escape to abort");
}

void GrabScreenColourPicker::start()
{
    if (m_active)
        return;
    m_active = true;
    m_host->installEventFilter(this);
    m_host->grabMouse(Qt::CrossCursor);
    m_host->grabKeyboard();
    m_timer->start();
    follow();
}

QColor GrabScreenColourPicker::colourAt(QPoint at) const
{
    QScreen *screen = QGuiApplication::screenAt(at);
    if (!screen)
        return {};
    // grabWindow counts from the screen's own corner: with a screen starting at x 1920, global x
    // 2000 becomes 80.
    const QPoint local = at - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    return pixel.isNull() ? QColor() : pixel.pixelColor(0, 0);
}

void GrabScreenColourPicker::follow()
{
    const QPoint at = QCursor::pos();
    const QColor colour = colourAt(at);
    if (colour.isValid())
        emit tracking(at, colour);
}

void GrabScreenColourPicker::end(bool keep)
{
    // Read first, so the colour is taken where the pointer was when the pick ended, not where it
    // is once the grabs are released.
    const QPoint at = QCursor::pos();
    m_timer->stop();
    m_host->removeEventFilter(this);
    m_host->releaseMouse();
    m_host->releaseKeyboard();
    m_active = false;
    // A pixel that cannot be read gives an invalid colour, so even a kept pick then ends as
    // cancelled.
    const QColor colour = keep ? colourAt(at) : QColor();
    if (colour.isValid())
        emit picked(colour);
    else
        emit cancelled();
    emit finished();
}

bool GrabScreenColourPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_host || !m_active)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove: follow(); return true;
    case QEvent::MouseButtonPress: end(true); return true;
    case QEvent::ShortcutOverride: // no mnemonic fires meanwhile
        event->accept();
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyRelease: return true;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape)
            end(false);
        else if (key == Qt::Key_Return || key == Qt::Key_Enter)
            end(true);
        return true;
    }
    // Hiding the host cancels the pick and so frees the grabs; false lets the host still handle
    // the event.
    case QEvent::Hide: end(false); return false;
    default: return false;
    }
}

} // namespace colordialog
