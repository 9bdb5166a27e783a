// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QString>

#include <optional>

namespace colordialog {

// The HTML field: "#RRGGBB" or a shorthand, as typed, and every paste and
// drop as pastedEntry() cuts it. Qt's own paste would hand the validator
// the text with its line end, which it refuses whole; so each way of
// pasting (the paste keys, the context menu's Paste, a middle click on X11)
// and a drop from elsewhere is cut before the text goes in, as an edit
// that undo takes back (the validator rewriting it would forget the undo
// history).
class HtmlField : public QLineEdit {
    Q_OBJECT
public:
    explicit HtmlField(QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void pasteFrom(QClipboard::Mode mode);
    // What of a text dropped at `at` goes in: nothing where the field would
    // refuse it, so a drag of a word or onto a full field is refused at once.
    QString dropTaken(const QString &dragged, QPoint at);
    // Accepts, refuses or turns a proposed move into a copy, by what the
    // field would take of a drag from elsewhere.
    bool answerDrag(QDropEvent *event);

    // The text of a drag from elsewhere, read once when it enters: reading
    // it again at each move would ask the other program each time.
    std::optional<QString> m_dragText;
};

} // namespace colordialog
