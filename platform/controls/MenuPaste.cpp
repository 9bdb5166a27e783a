// SPDX-FileCopyrightText: 2027 The Huevane developers
// SPDX-License-Identifier: MIT

#include "MenuPaste.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>

void replacePaste(QMenu *menu, const QObject *receiver, const std::function<void()> &paste)
{
    // A variable, so that lupdate leaves the caption to Qt's own catalogue.
    static const char caption[] = "&Paste";
    const QList<QAction *> actions = menu->actions();
    const auto theirs = std::find_if(actions.begin(), actions.end(), [](const QAction *a) {
        // Menu texts carry the shortcut after a tab, so "&Paste\tCtrl+V" is compared as "&Paste".
        // The caption counts only for an entry without an object name.
        return a->objectName() == QLatin1String("edit-paste") ||
            (a->objectName().isEmpty() && a->text().section(u'\t', 0, 0) == QLineEdit::tr(caption));
    });
    // With no Paste entry found, the menu stays as it was.
    if (theirs == actions.end())
        return;
    auto *ours = new QAction((*theirs)->icon(), (*theirs)->text(), menu);
    ours->setObjectName(QStringLiteral("edit-paste"));
    // The state is copied once and does not follow later clipboard changes.
    ours->setEnabled((*theirs)->isEnabled());
    QObject::connect(ours, &QAction::triggered, receiver, paste);
    // Inserted before Qt's entry while that still marks the place; deleting an action also takes
    // it out of its menu.
    menu->insertAction(*theirs, ours);
    delete *theirs;
}

std::optional<QClipboard::Mode> pasteKeyMode(const QKeyEvent *event)
{
    if (!event->matches(QKeySequence::Paste))
        return std::nullopt;
    // Ctrl+V and Shift+Insert fall through to the ordinary clipboard, as does every paste key
    // where the platform has no selection.
    const bool selection = event->key() == Qt::Key_Insert &&
        event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
        QApplication::clipboard()->supportsSelection();
    return selection ? QClipboard::Selection : QClipboard::Clipboard;
}

bool isSelectionPasteClick(const QMouseEvent *event)
{
    return event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection();
}
