// SPDX-FileCopyrightText: 2027 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QClipboard>

#include <functional>
#include <optional>

class QKeyEvent;
class QMenu;
class QMouseEvent;
class QObject;

// Puts an entry that runs `paste` (for `receiver`, as a connection's context)
// in the place of the Paste entry of QLineEdit's own context menu, looking
// the same. Qt's entry is taken out, not disconnected: how Qt connects it
// differs by release (Qt 6.8 by a member function, which a string-based
// disconnect does not match). Qt 6.8 names the entry "edit-paste"; Qt 6.4
// names none, and it is known there by its caption as Qt translates it.
void replacePaste(QMenu *menu, const QObject *receiver, const std::function<void()> &paste);

// The clipboard a key press pastes from, read as QLineEdit reads its keys (on
// X11 Ctrl+Shift+Insert pastes the selection), or nothing for any other key.
std::optional<QClipboard::Mode> pasteKeyMode(const QKeyEvent *event);

// Whether a mouse release is X11's paste of the selection, a middle click
// (its press put the cursor at the pointer).
bool isSelectionPasteClick(const QMouseEvent *event);
