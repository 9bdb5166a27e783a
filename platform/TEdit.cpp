// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "TEdit.h"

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

// Characters are code points: a surrogate pair is one character, and no cut
// falls between its halves.
qsizetype characters(QStringView text)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++n)
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    return n;
}

// UTF-16 length of the first `count` characters of `text`.
qsizetype unitsOf(QStringView text, qsizetype count)
{
    qsizetype i = 0;
    for (; i < text.size() && count > 0; ++i, --count)
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    return i;
}

bool splitsPair(QStringView text, qsizetype at)
{
    return at > 0 && at < text.size() && text[at - 1].isHighSurrogate() && text[at].isLowSurrogate();
}

// UTF-16 length of `text` up to its first line break.
qsizetype lineLength(QStringView text)
{
    const auto isBreak = [](QChar c) {
        return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    };
    return std::find_if(text.begin(), text.end(), isBreak) - text.begin();
}

QString firstLine(const QString &text) { return text.left(lineLength(text)); }

} // namespace

// Every user edit of a QLineEdit (keys, paste, drop, input method, undo)
// passes through its validator, which may rewrite the text; setText() does
// too, which TEdit::setText() lets through.
class TypingLimit : public QValidator {
public:
    explicit TypingLimit(TEdit *edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString &input, int &pos) const override
    {
        if (m_edit->m_writing)
            return Acceptable;
        const int limit = m_edit->m_maxLength;
        const bool overLimit = limit > 0 && input.size() > limit && characters(input) > limit;
        if (!overLimit && !m_edit->m_pasting)
            return Acceptable;
        // The edit replaced old[prefix, old.size - suffix) with
        // input[prefix, pos): what follows the cursor is untouched.
        const QString &old = m_edit->m_before;
        const qsizetype suffix = std::min(input.size() - pos, old.size());
        const qsizetype prefixMax = std::min<qsizetype>(pos, old.size() - suffix);
        qsizetype prefix = 0;
        while (prefix < prefixMax && old[prefix] == input[prefix])
            ++prefix;
        if (splitsPair(input, prefix))
            --prefix;
        const QStringView inserted = QStringView(input).mid(prefix, pos - prefix);
        qsizetype keep = m_edit->m_pasting ? lineLength(inserted) : inserted.size();
        if (limit > 0) {
            const qsizetype kept = characters(QStringView(input).left(prefix)) +
                                   characters(QStringView(input).mid(pos));
            keep = std::min(keep, unitsOf(inserted, std::max<qsizetype>(0, limit - kept)));
        }
        if (keep < inserted.size()) {
            input.remove(prefix + keep, inserted.size() - keep);
            pos = static_cast<int>(prefix + keep);
        }
        return Acceptable;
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

void TEdit::keyPressEvent(QKeyEvent *event)
{
    const QScopedValueRollback<bool> pasting(m_pasting, event->matches(QKeySequence::Paste));
    QLineEdit::keyPressEvent(event);
}

void TEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // On X11 a middle click pastes the selection.
    const QScopedValueRollback<bool> pasting(m_pasting, event->button() == Qt::MiddleButton);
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
        connect(action, &QAction::triggered, this, [this] {
            const QScopedValueRollback<bool> pasting(m_pasting, true);
            QLineEdit::paste();
        });
    }
    menu->popup(event->globalPos());
}

void TEdit::dropEvent(QDropEvent *event)
{
    // Text moved inside the field is no paste. Text from elsewhere is cut
    // before QLineEdit sees it, so the selection it leaves covers what was
    // dropped.
    const QMimeData *mime = event->mimeData();
    if (event->source() == this || !mime->hasText() || firstLine(mime->text()) == mime->text()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData line;
    line.setText(firstLine(mime->text()));
    QDropEvent cut(event->position(), event->possibleActions(), &line, event->buttons(), event->modifiers());
    cut.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&cut);
    event->setDropAction(cut.dropAction());
    event->setAccepted(cut.isAccepted());
}
