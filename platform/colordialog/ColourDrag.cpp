// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "ColourDrag.h"

#include "HtmlColour.h"

#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QWidget>

#include <cstring>

namespace colordialog {

namespace {

// application/x-color as bytes: four native 16-bit channels (red, green,
// blue, alpha), as GTK and Qt send it between programs, or "#RRGGBB", as Qt
// gives its own. Qt's colorData() would read any other bytes as a colour
// name ("red", "transparent"): those are refused.
QColor xColour(const QMimeData *mime)
{
    const QByteArray bytes = mime->data(QStringLiteral("application/x-color"));
    if (bytes.size() == 8) {
        quint16 channel[4];
        std::memcpy(channel, bytes.constData(), sizeof channel);
        // to the nearest byte: c / 257 never falls on a half, 0x00FF is 1
        const auto byte = [](quint16 c) { return (c + 128) / 257; };
        return QColor(byte(channel[0]), byte(channel[1]), byte(channel[2]));
    }
    static const QRegularExpression rrggbb(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    const QString text = QString::fromLatin1(bytes).trimmed();
    return rrggbb.match(text).hasMatch() ? QColor::fromString(text) : QColor();
}

} // namespace

QColor colourFromMimeData(const QMimeData *mime)
{
    if (!mime)
        return {};
    if (mime->hasColor()) {
        const QColor c = xColour(mime);
        if (c.isValid())
            return c;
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
