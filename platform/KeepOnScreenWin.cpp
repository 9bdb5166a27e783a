// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

// Windows: Qt knows the frame as soon as the native window exists, so the
// place is settled once, before the window is first drawn.

#include "KeepOnScreen.h"

#include "WindowFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

class Keeper : public QObject {
public:
    explicit Keeper(QWidget *window) : QObject(window), m_window(window) { window->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Show && !event->spontaneous()) {
            m_window->removeEventFilter(this);
            place();
            deleteLater();
        }
        return false;
    }

private:
    void place()
    {
        const QRect frame = m_window->frameGeometry();
        QScreen *screen = QGuiApplication::screenAt(frame.topLeft());
        if (!screen)
            screen = m_window->screen();
        // The monitor's work area: the task bar's side is not free.
        const QRect area = screen->availableGeometry();
        const FitPoint at = fitInArea({frame.x(), frame.y(), frame.width(), frame.height()},
                                      {area.x(), area.y(), area.width(), area.height()});
        if (at != FitPoint{frame.x(), frame.y()})
            m_window->move(at.x, at.y); // a created window's move() places its frame
    }

    QWidget *m_window;
};

} // namespace

void keepOnScreen(QWidget *window) { new Keeper(window); }
