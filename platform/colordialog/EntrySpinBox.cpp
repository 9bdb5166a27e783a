// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "EntrySpinBox.h"

#include "PastedEntry.h"

#include <QLineEdit>

#include <algorithm>

namespace colordialog {

// Cuts pasted text inside validate(), comparing the new text with m_before, which follows each
// textChanged and so still holds the old text while an edit is judged.
EntrySpinBox::EntrySpinBox(QWidget *parent) : QSpinBox(parent)
{
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString &text) { m_before = text; });
}

QValidator::State EntrySpinBox::validate(QString &input, int &pos) const
{
    if (input != m_before) {
        const QString &old = m_before;
        const qsizetype common = std::min(old.size(), input.size());
        qsizetype prefix = 0;
        while (prefix < common && old[prefix] == input[prefix])
            ++prefix;
        qsizetype suffix = 0;
        // The suffix may not reach into the prefix: from "11" to "111" the prefix is 2 and the
        // suffix 0, leaving one "1" as inserted.
        while (suffix < common - prefix && old[old.size() - 1 - suffix] == input[input.size() - 1 - suffix])
            ++suffix;
        const QStringView inserted = QStringView(input).sliced(prefix, input.size() - prefix - suffix);
        const QString taken = pastedEntry(inserted);
        if (taken.size() != inserted.size()) {
            const QString cut = input.first(prefix) + taken + input.last(suffix);
            if (cut == old)
                return QValidator::Invalid;
            // "12" turned into "1 7 2" has " 7 " inserted; the cut gives "172" with the cursor at
            // 2.
            input = cut;
            pos = static_cast<int>(prefix + taken.size());
        }
    }
    return QSpinBox::validate(input, pos);
}

} // namespace colordialog
