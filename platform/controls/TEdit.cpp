// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "TEdit.h"

#include "FirstLine.h"
#include "MenuPaste.h"
#include "Modality.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>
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

// The first non-empty line of `pasted`, cut to what fits beside `kept`
// characters under `limit` (0 or less: none).
QString fit(QStringView pasted, qsizetype kept, int limit)
{
    const QStringView line = firstLine(pasted);
    if (limit <= 0)
        return line.toString();
    return line.left(unitsOf(line, std::max<qsizetype>(0, limit - kept))).toString();
}

QString droppedText(const QMimeData *mime) { return mime->hasText() ? mime->text() : QString(); }

} // namespace

// Every edit of a QLineEdit (keys, paste, drop, input method, undo, and
// setText) passes through its validator. Pastes and drops arrive already
// cut; what is refused here is typing past the limit. Refusing, unlike
// rewriting, lets QLineEdit roll the edit back and keep its undo history.
// An edit from outside is rewritten: it came through setText, which keeps
// no history anyway.
class TypingLimit : public QValidator {
public:
    explicit TypingLimit(TEdit *edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString &input, int &pos) const override
    {
        if (m_edit->m_writing)
            return Acceptable;
        if (!m_edit->ownInput()) {
            outside(input, pos);
            return Acceptable;
        }
        const int limit = m_edit->m_maxLength;
        if (limit <= 0 || input.size() <= limit)
            return Acceptable;
        const qsizetype now = characters(input);
        if (now <= limit || now < characters(m_edit->m_before))
            return Acceptable;
        return Invalid;
    }

private:
    // Replaces the part of the old text that the edit changed by what it
    // inserted, taken as a paste.
    void outside(QString &input, int &pos) const
    {
        const QString &old = m_edit->m_before;
        if (!takesInput(m_edit)) {
            input = old;
            pos = static_cast<int>(std::min<qsizetype>(pos, input.size()));
            return;
        }
        qsizetype prefix = 0;
        const qsizetype common = std::min(old.size(), input.size());
        while (prefix < common && old[prefix] == input[prefix])
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < common - prefix && old[old.size() - 1 - suffix] == input[input.size() - 1 - suffix])
            ++suffix;
        // Neither side keeps half a pair: a change that begins or ends in one
        // replaces it whole.
        if (prefix > 0 && prefix < old.size() && old[prefix - 1].isHighSurrogate())
            --prefix;
        if (suffix > 0 && old[old.size() - suffix].isLowSurrogate())
            --suffix;
        const QStringView inserted = QStringView(input).sliced(prefix, input.size() - prefix - suffix);
        const QStringView before = QStringView(old).first(prefix), after = QStringView(old).last(suffix);
        const QString taken = fit(inserted, characters(before) + characters(after), m_edit->m_maxLength);
        input = before.toString() + taken + after.toString();
        pos = static_cast<int>(prefix + taken.size());
    }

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
    return fit(pasted, characters(QLineEdit::text()) - replaced, m_maxLength);
}

bool TEdit::event(QEvent *event)
{
    const QScopedValueRollback<int> input(m_inputDepth, m_inputDepth + 1);
    return QLineEdit::event(event);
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
    const QScopedValueRollback<int> input(m_inputDepth, m_inputDepth + 1);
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
    if (const auto mode = pasteKeyMode(event); mode && !isReadOnly()) {
        pasteFrom(*mode);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (isSelectionPasteClick(event) && !isReadOnly()) {
        deselect();
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // QLineEdit's own menu, its Paste routed through the cut.
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    m_menu = menu; // its actions run after it has closed, before it is deleted
    replacePaste(menu, this, [this] { pasteFrom(QClipboard::Clipboard); });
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
    QLineEdit::dragMoveEvent(event); // shows the cursor at the pointer
    if (event->source() != this && event->mimeData()->hasText())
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
    // The drag is over here: QLineEdit takes away the caret it showed at the
    // pointer, as when a drag leaves; last, after the edit's cursor moves.
    QDragLeaveEvent over;
    QLineEdit::dragLeaveEvent(&over);
}
