// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QWidget>

// Has a screen reader say a short text once, without moving the focus. It
// is a status bar of no size, so nothing shows on screen.
//
// From Qt 6.8 on, the text goes out in an announcement event, which a screen
// reader speaks as it comes. Qt 6.4 has no announcement event: what Orca
// speaks of its own accord there is a notification that is shown, and in a
// status bar it leaves out the word "notification". So the status bar holds
// one notification, renamed to the text and shown anew with every text; the
// new name is told before it is shown, since a screen reader keeps the name
// it read first.
class Announcer : public QWidget {
    Q_OBJECT
public:
    Announcer(const QString &name, QWidget *parent);

    // Said once the window is active: a screen reader speaks a window's focus
    // when it comes back, and would cut off what was sent before.
    void announce(const QString &text);
    // Said at once, the window active or not: for a dialog of the window's,
    // whose own notifications Orca would preface with the dialog's title and
    // the status bar's name every time.
    void announceNow(const QString &text);
    QString text() const { return m_text; } // the last text given

signals:
    // The text went out to assistive tools, as it does whether any listens.
    void said(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void present();
    QString m_text;
    QWidget *m_message = nullptr; // Qt 6.4's notification
    bool m_pending = false;
};
