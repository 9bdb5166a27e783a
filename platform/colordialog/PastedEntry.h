// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "FirstLine.h"

#include <QString>
#include <QStringView>

namespace colordialog {

// What the dialog's entry fields take of a paste or a drop: its first line,
// blanks around it trimmed, so a colour or number copied with its line end
// or from the middle of a sentence goes in as it reads.
inline QString pastedEntry(QStringView text) { return firstLine(text).trimmed().toString(); }

} // namespace colordialog
