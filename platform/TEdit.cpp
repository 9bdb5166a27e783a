// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "TEdit.h"

#include <QValidator>

#include <algorithm>

// Every user edit of a QLineEdit (keys, paste, drop, input method, undo)
// passes through its validator, which may rewrite the text; setText() does
// too, which TEdit::setText() lets through.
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

} // namespace

// Every user edit of a QLineEdit (keys, paste, drop, input method, undo)
// passes through its validator, which may rewrite the text; setText() does
// too, which TEdit::setText() lets through.
class TypingLimit : public QValidator {
public:
    explicit TypingLimit(TEdit *edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString &input, int &pos) const override
    {
        const int limit = m_edit->m_maxLength;
        if (m_edit->m_writing || limit <= 0 || input.size() <= limit || characters(input) <= limit)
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
        const qsizetype kept = characters(QStringView(input).left(prefix)) +
                               characters(QStringView(input).mid(pos));
        const qsizetype keep = unitsOf(inserted, std::max<qsizetype>(0, limit - kept));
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
