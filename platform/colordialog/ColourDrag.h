// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

class QMimeData;
class QWidget;

namespace colordialog {

// The colour a drop carries, as application/x-color (what Qt and KDE send)
// or as text in the HTML field's forms; invalid if none.
QColor colourFromMimeData(const QMimeData *mime);

// Drags `colour` from `source`, as application/x-color and as "#RRGGBB"
// text, so other programs take it too. Returns when the drag is over.
void dragColour(QWidget *source, const QColor &colour);

} // namespace colordialog
