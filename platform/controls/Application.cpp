// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "Application.h"

#include "Accessibility.h"

#include <QFileInfo>
#include <QMessageBox>

#include <exception>

// Derives the title once from the program's path, then passes every event through a catch that
// turns an escaped exception into a modal error box under that title.
TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv), m_title(titleFor(argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString()))
{
    installSwatchAndWindowAccessibility();
}

QString TApplication::titleFor(const QString &programPath)
{
    // Only the last extension goes: "my.app.exe" gives "My.app".
    const QString name = QFileInfo(programPath).completeBaseName();
    if (name.isEmpty())
        return name;
    return name.left(1).toUpper() + name.mid(1).toLower();
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        showException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        //: Error box text for a failure that carries no message of its own
        showException(tr("An unexpected error occurred."));
    }
    // The receiver did not finish, but the event counts as handled.
    return true;
}

void TApplication::showException(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, m_title, message, QMessageBox::Ok, activeWindow());
    // Runs its own event loop, whose events come through notify() again.
    box.exec();
}
