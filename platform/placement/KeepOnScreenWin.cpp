// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

// Windows: Qt knows the frame as soon as the native window exists, so the
// place is settled once, before the window is first drawn.

#include "KeepOnScreen.h"

#include "ScreenFit.h"

#include <QEvent>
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
    // The rule of every platform: kept where the whole frame lies in one
    // monitor's work area (the task bar's side is not free), else moved
    // the least onto the monitor holding most of it.
    void place()
    {
        const QRect frame = m_window->frameGeometry();
        const QPoint at = fittedOnScreens(frame);
        if (at != frame.topLeft())
            m_window->move(at); // a created window's move() places its frame
    }

    QWidget *m_window;
};

} // namespace

void keepOnScreen(QWidget *window) { new Keeper(window); }
