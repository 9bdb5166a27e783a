// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QString>

namespace colordialog {

// A colour as the HTML field takes it: "#RRGGBB", "RRGGBB", "#RGB" or "RGB",
// any case, spaces and line ends around it ignored. Invalid otherwise.
QColor parseHtmlColour(QString text);

} // namespace colordialog
