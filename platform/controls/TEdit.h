// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QString>

#include <optional>

// A single-line field whose length limit binds typing and pasting only, and
// which keeps a paste up to its first line break.
//
// QLineEdit's own maxLength also cuts every setText(), but the commands must
// be able to write seven or eight hex digits into a field limited to six.
// So the limit is kept here and enforced on the user's edits alone: a paste
// or drop is cut to what fits (a paste into an empty field keeps its first
// six characters); a typed character that does not fit is refused; a text
// already over the limit can lose characters but gains none. Characters are
// code points, so an emoji is one and is never cut in half.
//
// QLineEdit takes a pasted line break into its text and shows it as a
// blank, so "255" copied with its line end would look right and read wrong.
// Every paste (keys, context menu, the X11 selection on a middle click, a
// drop from elsewhere) keeps its first non-empty line; then the length limit
// applies. Typed characters are taken as they are.
//
// The cut happens before the text goes in, never by rewriting it afterwards:
// QLineEdit forgets its undo history whenever a validator rewrites the text.
//
// An edit from outside the field's own input (an assistive tool's text
// changes, which come through QLineEdit::setText) is taken as a paste of
// what it inserts, and refused while a modal dialog is over the window.
class TEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)

public:
    explicit TEdit(QWidget *parent = nullptr);

    // 0 or less: no limit but Qt's own.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = length; }

    // Stores the whole text whatever the limit; writing the text the field
    // already holds leaves it untouched (cursor, selection, undo). This
    // hides QLineEdit::setText(), so write through a TEdit pointer: a write
    // through QLineEdit counts as an edit and is refused if over the limit.
    void setText(const QString &text);

    // What of `pasted` goes in when it replaces `replaced` characters: its
    // first non-empty line, cut to the room the limit leaves.
    QString fitted(const QString &pasted, qsizetype replaced) const;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    friend class TypingLimit;
    void pasteFrom(QClipboard::Mode mode);
    void insertAsOneEdit(const QString &text);
    void separateUndo();
    // Accepts, refuses or turns a proposed move into a copy, by what the
    // field would take of the dragged text.
    void answerDrag(QDropEvent *event);

    // The edit under way comes from the field's own input: its events, its
    // context menu, its paste and drop.
    bool ownInput() const { return m_inputDepth > 0 || m_menu; }

    int m_maxLength = 0;
    bool m_writing = false;
    int m_inputDepth = 0;
    QPointer<QObject> m_menu; // the context menu while it is there
    QString m_before;         // the text before the edit being validated
    // The text of a drag from elsewhere, read once when it enters: reading
    // it again at each move would ask the other program each time.
    std::optional<QString> m_dragText;
};
