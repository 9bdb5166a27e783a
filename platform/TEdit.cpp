// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "TEdit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>

#include <algorithm>

namespace {

bool isSurrogatePairAt(QStringView text, qsizetype i)
{
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
}

// Characters are code points: a surrogate pair is one character, and no cut
// falls between its halves.
qsizetype characters(QStringView text)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++n)
        if (isSurrogatePairAt(text, i))
            ++i;
    return n;
}

// UTF-16 length of the first `count` characters of `text`.
qsizetype unitsOf(QStringView text, qsizetype count)
{
    qsizetype i = 0;
    for (; i < text.size() && count > 0; ++i, --count)
        if (isSurrogatePairAt(text, i))
            ++i;
    return i;
}

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\n': case u'\v': case u'\f': case u'\r': case 0x0085: case 0x2028: case 0x2029:
        return true;
    default:
        return false;
    }
}

// The first line of `text` that holds anything.
QStringView firstLine(QStringView text)
{
    const auto start = std::find_if_not(text.begin(), text.end(), isLineBreak);
    const auto end = std::find_if(start, text.end(), isLineBreak);
    return text.sliced(start - text.begin(), end - start);
}

QString droppedText(const QMimeData *mime)
{
    return mime->hasText() ? mime->text() : QString();
}

} // namespace

// Every user edit of a QLineEdit (keys, paste, drop, input method, undo)
// passes through its validator. Pastes and drops arrive already cut; what
// is refused here is typing past the limit. Refusing, unlike rewriting,
// lets QLineEdit roll the edit back and keep its undo history.
class TypingLimit : public QValidator {
public:
    explicit TypingLimit(TEdit *edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString &input, int &) const override
    {
        const int limit = m_edit->m_maxLength;
        if (m_edit->m_writing || limit <= 0 || input.size() <= limit)
            return Acceptable;
        const qsizetype now = characters(input);
        if (now <= limit || now < characters(m_edit->m_before))
            return Acceptable;
        return Invalid;
    }

private:
    TEdit *m_edit;
};

TEdit::TEdit(QWidget *parent) : QLineEdit(parent)
{
    setValidator(new TypingLimit(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString &t) { m_before = t; });
}

void TEdit::setText(const QString &text)
{
    if (text == QLineEdit::text())
        return;
    m_writing = true;
    QLineEdit::setText(text);
    m_writing = false;
}

QString TEdit::fitted(const QString &pasted, qsizetype replaced) const
{
    const QStringView line = firstLine(pasted);
    if (m_maxLength <= 0)
        return line.toString();
    const qsizetype room = m_maxLength - (characters(QLineEdit::text()) - replaced);
    return line.left(unitsOf(line, std::max<qsizetype>(0, room))).toString();
}

// QLineEdit groups consecutive insertions into one undo step; a paste is a
// step of its own. Moving the cursor is what ends a step, so move it away
// and back.
void TEdit::separateUndo()
{
    if (QLineEdit::text().isEmpty())
        return;
    const int start = selectionStart();
    const int length = static_cast<int>(selectedText().size());
    const int cursor = cursorPosition();
    setCursorPosition(cursor == 0 ? 1 : 0);
    if (length > 0 && cursor == start)
        setSelection(start + length, -length);
    else if (length > 0)
        setSelection(start, length);
    else
        setCursorPosition(cursor);
}

void TEdit::insertAsOneEdit(const QString &text)
{
    separateUndo();
    insert(text);
    separateUndo();
}

void TEdit::pasteFrom(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    const QString clip = QApplication::clipboard()->text(mode);
    const QString taken = fitted(clip, characters(selectedText()));
    if (!taken.isEmpty() || hasSelectedText())
        insertAsOneEdit(taken);
}

void TEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        // As QLineEdit: on X11, Ctrl+Shift+Insert pastes the selection.
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               QApplication::clipboard()->supportsSelection();
        pasteFrom(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // On X11 a middle click pastes the selection at the pointer (the press
    // put the cursor there).
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection() &&
        !isReadOnly()) {
        deselect();
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // QLineEdit's own menu, its Paste routed through the cut. The entry is
    // known by what it does, not by its caption, which Qt's catalogue
    // translates: the one whose trigger Qt connected to paste(), a
    // connection that only it can break.
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction *action : menu->actions()) {
        if (!disconnect(action, SIGNAL(triggered()), this, SLOT(paste())))
            continue;
        connect(action, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
    }
    menu->popup(event->globalPos());
}

// A drop never replaces the selection: the cursor goes where the pointer is.
void TEdit::answerDrag(QDropEvent *event)
{
    if (!m_dragText)
        m_dragText = droppedText(event->mimeData());
    const QString taken = fitted(*m_dragText, 0);
    if (isReadOnly() || taken.isEmpty())
        event->ignore();
    else if (taken.size() == m_dragText->size())
        event->acceptProposedAction();
    else {
        // The source deletes what it is told was moved: part taken is a copy.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void TEdit::dragEnterEvent(QDragEnterEvent *event)
{
    m_dragText.reset();
    if (event->source() == this || !event->mimeData()->hasText()) {
        QLineEdit::dragEnterEvent(event);
        return;
    }
    answerDrag(event);
}

void TEdit::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->source() == this || !event->mimeData()->hasText()) {
        QLineEdit::dragMoveEvent(event);
        return;
    }
    QLineEdit::dragMoveEvent(event); // shows the cursor at the pointer
    answerDrag(event);
}

void TEdit::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_dragText.reset();
    QLineEdit::dragLeaveEvent(event);
}

void TEdit::dropEvent(QDropEvent *event)
{
    // Text copied inside the field (QLineEdit's own drags only copy) goes
    // through QLineEdit, the limit refusing what does not fit.
    if (event->source() == this || !event->mimeData()->hasText()) {
        m_dragText.reset();
        QLineEdit::dropEvent(event);
        return;
    }
    answerDrag(event);
    const QString taken = fitted(*m_dragText, 0);
    m_dragText.reset();
    if (!event->isAccepted())
        return;
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    const int start = cursorPosition();
    insertAsOneEdit(taken);
    // As QLineEdit: what was dropped is left selected.
    setSelection(start, static_cast<int>(taken.size()));
}
