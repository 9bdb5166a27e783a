// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QSpinBox>

namespace colordialog {

// A number box of the dialog's that takes a paste as its HTML field does:
// the first line of what is pasted, blanks around it trimmed. The box's
// context menu hands its Paste straight to the line edit inside, so the cut
// is made where every edit passes, in validate(), on the text with the
// paste in it: what the edit inserted is found against the text before it.
// A paste cut there has no undo step, as Qt's line edit forgets its undo
// history when the validator rewrites the text; one with nothing left to
// take is refused. The boxes take no drops (QAbstractSpinBox's choice).
class EntrySpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit EntrySpinBox(QWidget *parent);

protected:
    QValidator::State validate(QString &input, int &pos) const override;

private:
    QString m_before; // the text before the edit being validated
};

} // namespace colordialog
