// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

// Has a screen reader say a short text once, without moving the focus.
// Qt 6.4 has no announcement event. What Orca speaks of its own accord is a
// notification that is shown, and in a status bar it leaves out the word
// "notification". So this is a status bar of no size holding one
// notification, shown anew with every text: nothing shows on screen.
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
    QString text() const; // the last text given

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void present();
    QWidget *m_message;
    bool m_pending = false;
};
