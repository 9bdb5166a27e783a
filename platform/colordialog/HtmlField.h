// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace colordialog {

// The HTML field: "#RRGGBB" or a shorthand, as typed, and every paste and
// drop as pastedEntry() cuts it. Qt's own paste would hand the validator
// the text with its line end, which it refuses whole; so each way of
// pasting (the paste keys, the context menu's Paste, a middle click on X11)
// and a drop from elsewhere is cut before the text goes in, as one edit
// that undo takes back.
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
    void dropEvent(QDropEvent *event) override;

private:
    void pasteFrom(QClipboard::Mode mode);
    // Accepts a drag from elsewhere by what the field would take of it.
    bool answerDrag(QDropEvent *event);
};

} // namespace colordialog
