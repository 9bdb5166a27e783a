// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ScreenColourPicker.h"

class QTimer;

namespace colordialog {

// Reads the pixel under the pointer itself, through Qt's screen grab, which
// an X11 desktop allows any program: while picking, the host window holds
// the pointer and keyboard, the colour under the pointer follows it, a click
// or Enter keeps it, Escape cancels. It picks in device pixels, so that at
// any scale every pixel of the screen can be picked.
class GrabScreenColourPicker : public ScreenColourPicker {
    Q_OBJECT
public:
    explicit GrabScreenColourPicker(QWidget *host);

    bool available() const override { return true; }
    QString unavailableReason() const override { return {}; }
    QString usage() const override;
    bool isActive() const override { return m_active; }
    void start() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    void end(bool keep);
    // The colour of one pixel of the screen, in device pixels.
    static QColor colourAt(QPoint device);

    QWidget *m_host;
    QTimer *m_timer;
    bool m_active = false;
};

} // namespace colordialog
