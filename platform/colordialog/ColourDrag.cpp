// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "ColourDrag.h"

#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QWidget>

namespace colordialog {

QColor parseHtmlColour(QString text)
{
    static const QRegularExpression form(QStringLiteral("^#?([0-9A-Fa-f]{3}|[0-9A-Fa-f]{6})$"));
    text = text.trimmed();
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return {};
    return QColor::fromString(QLatin1Char('#') + m.captured(1));
}

QColor colourFromMimeData(const QMimeData *mime)
{
    if (!mime)
        return {};
    if (mime->hasColor()) {
        const QColor c = qvariant_cast<QColor>(mime->colorData());
        if (c.isValid())
            return c.toRgb();
    }
    if (mime->hasText())
        return parseHtmlColour(mime->text());
    return {};
}

void dragColour(QWidget *source, const QColor &colour)
{
    auto *mime = new QMimeData;
    mime->setColorData(colour);
    mime->setText(colour.name().toUpper());
    QPixmap swatch(24, 20);
    swatch.fill(colour);
    QPainter(&swatch).drawRect(0, 0, 23, 19);
    auto *drag = new QDrag(source);
    drag->setMimeData(mime);
    drag->setPixmap(swatch);
    drag->setHotSpot({-4, -4});
    drag->exec(Qt::CopyAction);
}

} // namespace colordialog
