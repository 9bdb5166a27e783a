// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>

// The application object. An exception that escapes an event handler would
// otherwise end the process; here it is shown in an error box captioned
// with the application title, and the program goes on.
class TApplication : public QApplication {
    Q_DECLARE_TR_FUNCTIONS(TApplication)

public:
    TApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // The program file's name without folder and extension, first letter
    // upper case and the rest lower: "Huevane" for /usr/bin/huevane.
    static QString titleFor(const QString &programPath);
    QString title() const { return m_title; }

private:
    void showException(const QString &message);

    QString m_title;
};
