#include "TEdit.h"

#include <QValidator>

#include <algorithm>

// Every user edit of a QLineEdit (keys, paste, drop, input method, undo)
// passes through its validator, which may rewrite the text; setText() does
// too, which TEdit::setText() lets through.
class TypingLimit : public QValidator {
public:
    explicit TypingLimit(TEdit *edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString &input, int &pos) const override
    {
        const int limit = m_edit->m_maxLength;
        if (m_edit->m_writing || limit <= 0 || input.size() <= limit)
            return Acceptable;
        // The edit replaced old[prefix, old.size - suffix) with
        // input[prefix, pos): what follows the cursor is untouched.
        const QString &old = m_edit->m_before;
        const qsizetype suffix = std::min(input.size() - pos, old.size());
        qsizetype prefix = 0;
        const qsizetype prefixMax = std::min<qsizetype>(pos, old.size() - suffix);
        while (prefix < prefixMax && old[prefix] == input[prefix])
            ++prefix;
        const qsizetype inserted = pos - prefix;
        const qsizetype room = std::max<qsizetype>(0, limit - (prefix + suffix));
        if (inserted > room) {
            input.remove(prefix + room, inserted - room);
            pos = static_cast<int>(prefix + room);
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
