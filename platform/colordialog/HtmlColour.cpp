// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "HtmlColour.h"

#include <QRegularExpression>

namespace colordialog {

// Checks the form before calling fromString, which alone would also take colour names and longer
// hex forms. Capturing just the digits makes "0af" and "#0af" both reach it as "#0af".
QColor parseHtmlColour(QString text)
{
    static const QRegularExpression form(QStringLiteral("^#?([0-9A-Fa-f]{3}|[0-9A-Fa-f]{6})$"));
    text = text.trimmed();
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return {};
    return QColor::fromString(QLatin1Char('#') + m.captured(1));
}

} // namespace colordialog
