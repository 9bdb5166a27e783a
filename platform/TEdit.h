// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLineEdit>

// A single-line field whose length limit binds typing and pasting only, and
// which keeps a paste up to its first line break.
//
// QLineEdit's own maxLength also cuts every setText(), but the commands must
// be able to write seven or eight hex digits into a field limited to six.
// So the limit is kept here and enforced on the user's edits alone: an
// insertion is cut to what fits (a paste into an empty field keeps its first
// six characters); a text already over the limit can lose characters but
// gains none. Characters are code points, so an emoji is one and is never
// cut in half.
//
// QLineEdit takes a pasted line break into its text and shows it as a
// blank, so "255" copied with its line end would look right and read wrong.
// Every paste (keys, context menu, the X11 selection on a middle click, a
// drop from elsewhere) ends at its first CR, LF, U+2028 or U+2029; then the
// length limit applies. Typed characters are taken as they are.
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
    // through QLineEdit counts as an edit and is cut to the limit.
    void setText(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    friend class TypingLimit;
    int m_maxLength = 0;
    bool m_writing = false;
    bool m_pasting = false; // the edit being validated is a paste
    QString m_before;       // the text before the edit being validated
};
