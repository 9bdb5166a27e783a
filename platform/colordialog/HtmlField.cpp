// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "HtmlField.h"

#include "MenuPaste.h"
#include "PastedEntry.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace colordialog {

HtmlField::HtmlField(QWidget *parent) : QLineEdit(parent)
{
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("#?[0-9A-Fa-f]{0,6}")), this));
    setMaxLength(7);
}

void HtmlField::pasteFrom(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    const QString taken = pastedEntry(QApplication::clipboard()->text(mode));
    if (!taken.isEmpty() || hasSelectedText())
        insert(taken);
}

void HtmlField::keyPressEvent(QKeyEvent *event)
{
    if (const auto mode = pasteKeyMode(event); mode && !isReadOnly()) {
        pasteFrom(*mode);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void HtmlField::mouseReleaseEvent(QMouseEvent *event)
{
    if (isSelectionPasteClick(event) && !isReadOnly()) {
        deselect();
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// QLineEdit's own menu with its Paste taken by one of ours.
void HtmlField::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    replacePaste(menu, this, [this] { pasteFrom(QClipboard::Clipboard); });
    menu->popup(event->globalPos());
}

QString HtmlField::dropTaken(const QString &dragged, QPoint at)
{
    // As insert() will: cut to the room the length leaves, then judged by the validator.
    const QString taken = pastedEntry(dragged).left(std::max(0, maxLength() - int(text().size())));
    QString result = text();
    int cursor = cursorPositionAt(at);
    result.insert(cursor, taken);
    cursor += int(taken.size());
    if (taken.isEmpty() || validator()->validate(result, cursor) == QValidator::Invalid)
        return {};
    return taken;
}

bool HtmlField::answerDrag(QDropEvent *event)
{
    if (!m_dragText)
        m_dragText = event->mimeData()->text();
    const QString &dragged = *m_dragText;
    const QString taken = isReadOnly() ? QString() : dropTaken(dragged, event->position().toPoint());
    if (taken.isEmpty()) {
        event->ignore();
        return false;
    }
    if (taken == dragged) {
        event->acceptProposedAction();
    } else {
        // The source deletes what it is told was moved: part taken is a copy.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
    return true;
}

void HtmlField::dragEnterEvent(QDragEnterEvent *event)
{
    m_dragText.reset();
    if (event->source() == this || !event->mimeData()->hasText())
        QLineEdit::dragEnterEvent(event);
    else
        answerDrag(event);
}

void HtmlField::dragMoveEvent(QDragMoveEvent *event)
{
    QLineEdit::dragMoveEvent(event); // shows the cursor at the pointer
    if (event->source() != this && event->mimeData()->hasText())
        answerDrag(event);
}

void HtmlField::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_dragText.reset();
    QLineEdit::dragLeaveEvent(event);
}

void HtmlField::dropEvent(QDropEvent *event)
{
    // A drag within the field is QLineEdit's own, the validator its judge.
    if (event->source() == this || !event->mimeData()->hasText()) {
        m_dragText.reset();
        QLineEdit::dropEvent(event);
        return;
    }
    const bool taking = answerDrag(event);
    const QString taken = taking ? dropTaken(*m_dragText, event->position().toPoint()) : QString();
    m_dragText.reset();
    if (!taking)
        return;
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    const int start = cursorPosition();
    insert(taken);
    setSelection(start, static_cast<int>(taken.size())); // as QLineEdit: what was dropped is left selected
}

} // namespace colordialog
