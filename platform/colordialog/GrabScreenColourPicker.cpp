// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "X11ScreenColourPicker.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace colordialog {

X11ScreenColourPicker::X11ScreenColourPicker(QWidget *host)
    : ScreenColourPicker(host), m_host(host), m_timer(new QTimer(this))
{
    // The pointer may move over windows that send us no events.
    m_timer->setInterval(30);
    connect(m_timer, &QTimer::timeout, this, &X11ScreenColourPicker::follow);
}

bool X11ScreenColourPicker::available() const
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform == QLatin1String("windows") ||
           platform == QLatin1String("cocoa");
}

QString X11ScreenColourPicker::unavailableReason() const
{
    return tr("This desktop does not let programs read the screen");
}

QString X11ScreenColourPicker::usage() const
{
    return tr("Click anywhere on the screen to take its colour; Escape to abort");
}

void X11ScreenColourPicker::start()
{
    if (m_active || !available())
        return;
    m_active = true;
    m_host->installEventFilter(this);
    m_host->grabMouse(Qt::CrossCursor);
    m_host->grabKeyboard();
    m_timer->start();
    follow();
}

QColor X11ScreenColourPicker::colourAt(QPoint at) const
{
    QScreen *screen = QGuiApplication::screenAt(at);
    if (!screen)
        return {};
    const QPoint local = at - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    return pixel.isNull() ? QColor() : pixel.pixelColor(0, 0);
}

void X11ScreenColourPicker::follow()
{
    const QPoint at = QCursor::pos();
    const QColor colour = colourAt(at);
    if (colour.isValid())
        emit tracking(at, colour);
}

void X11ScreenColourPicker::end(bool keep)
{
    const QPoint at = QCursor::pos();
    m_timer->stop();
    m_host->removeEventFilter(this);
    m_host->releaseMouse();
    m_host->releaseKeyboard();
    m_active = false;
    const QColor colour = keep ? colourAt(at) : QColor();
    if (colour.isValid())
        emit picked(colour);
    else
        emit cancelled();
    emit finished();
}

bool X11ScreenColourPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_host || !m_active)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        follow();
        return true;
    case QEvent::MouseButtonPress:
        end(true);
        return true;
    case QEvent::ShortcutOverride: // no mnemonic fires meanwhile
        event->accept();
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyRelease:
        return true;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape)
            end(false);
        else if (key == Qt::Key_Return || key == Qt::Key_Enter)
            end(true);
        return true;
    }
    case QEvent::Hide:
        end(false);
        return false;
    default:
        return false;
    }
}

} // namespace colordialog
