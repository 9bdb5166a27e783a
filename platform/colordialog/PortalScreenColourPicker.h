// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ScreenColourPicker.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QVariantMap>

class QDBusPendingCallWatcher;
class QDBusServiceWatcher;

namespace colordialog {

// Asks the desktop portal for a colour (org.freedesktop.portal.Screenshot's
// PickColor on the session bus), for desktops where a program cannot read
// the screen itself: Wayland sessions, XWayland included. The desktop shows
// its own picker; the dialog stays usable meanwhile. Nothing is asked of
// the bus before the dialog opens, and nothing waits for it: whether the
// portal can pick is learnt asynchronously, so until then, and where no
// portal can, the control stays disabled.
class PortalScreenColourPicker : public ScreenColourPicker {
    Q_OBJECT
public:
    explicit PortalScreenColourPicker(QWidget *host);
    ~PortalScreenColourPicker() override;

    bool available() const override { return m_state == State::Ready; }
    QString unavailableReason() const override { return m_reason; }
    QString usage() const override;
    bool isActive() const override { return !m_request.isEmpty(); }
    void start() override;

private slots:
    void response(uint code, const QVariantMap &results);

private:
    enum class State { Asking, Ready, Unavailable };

    void probed(QDBusPendingCallWatcher *call);
    void checkRequest();
    void requested(QDBusPendingCallWatcher *call, const QString &expected);
    void listen(bool on);
    void end(const QColor &colour);
    void setState(State state, const QString &reason);

    QWidget *m_host;
    State m_state = State::Asking;
    QString m_reason;
    QString m_request; // the pick's Request object while one is under way
    // A portal that ends, or drops the request unanswered, sends no answer:
    // the pick ends when the portal leaves the bus, when its request object
    // is gone, or after a bounded wait.
    QDBusServiceWatcher *m_portalWatch = nullptr;
    QTimer m_requestCheck;
    QElapsedTimer m_pickTime;
};

} // namespace colordialog
