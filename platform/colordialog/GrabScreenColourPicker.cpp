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

#include <cmath>
#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

namespace colordialog {

namespace {

// Qt keeps a screen's top-left corner where the device has it; its size is
// in logical pixels, rounded, so it may fall short of the device's last
// pixels: the area reaches one logical pixel further, where a neighbour's
// own corner wins.
QScreen *screenAtDevicePixel(QPoint device)
{
    QScreen *found = nullptr;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect g = screen->geometry();
        const qreal scale = screen->devicePixelRatio();
        const QRect area(g.topLeft(), (QSizeF(g.size() + QSize(1, 1)) * scale).toSize());
        if (area.contains(device) && (!found || g.x() + g.y() > found->geometry().x() + found->geometry().y()))
            found = screen;
    }
    return found;
}

// The pointer in device pixels, as the X server has it. QCursor::pos() is
// in logical pixels, rounded: at 2x it names only every other device pixel.
QPoint devicePointer(QWidget *host)
{
    if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t *c = x11->connection();
        const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> pointer(
            xcb_query_pointer_reply(c, xcb_query_pointer(c, static_cast<xcb_window_t>(host->winId())), nullptr),
            &std::free);
        if (pointer && pointer->same_screen)
            return {pointer->root_x, pointer->root_y};
    }
    const QPoint at = QCursor::pos();
    const QScreen *screen = QGuiApplication::screenAt(at);
    if (!screen)
        return at;
    const QPoint origin = screen->geometry().topLeft();
    return origin + (at - origin) * screen->devicePixelRatio();
}

} // namespace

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

// grabWindow() takes logical pixels, which it multiplies by the scale and
// rounds, and gives a picture in device pixels. A grab from the logical pixel
// at or before the device pixel holds it; where, follows from that rounding.
QColor GrabScreenColourPicker::colourAt(QPoint device)
{
    QScreen *screen = screenAtDevicePixel(device);
    if (!screen)
        return {};
    const qreal scale = screen->devicePixelRatio();
    const QPoint local = device - screen->geometry().topLeft();
    const QPoint from(int(std::floor(local.x() / scale)), int(std::floor(local.y() / scale)));
    const QPoint in = local - from * scale; // QPoint * qreal rounds as the grab does
    const QImage grabbed = screen->grabWindow(0, from.x(), from.y(), 3, 3).toImage();
    return grabbed.rect().contains(in) ? grabbed.pixelColor(in) : QColor();
}

void GrabScreenColourPicker::follow()
{
    const QPoint at = devicePointer(m_host);
    const QColor colour = colourAt(at);
    if (colour.isValid())
        emit tracking(at, colour);
}

void GrabScreenColourPicker::end(bool keep)
{
    const QPoint at = devicePointer(m_host);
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
