// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "CustomColors.h"

#include <QColor>

#include <cstdint>
#include <optional>

class QWidget;

namespace colordialog {

// The desktop's own colour dialog, where the program uses one. Runs it
// modally over `owner`'s window, opening on `initial` with `custom` in its
// sixteen slots. Gives nothing when there is no such dialog here (the
// program's own dialog is used then); otherwise whether the user confirmed,
// and only then `chosen` (bits 24-31 zero) and `custom` take what the dialog
// leaves. A dialog that fails to open counts as cancelled.
std::optional<bool> runSystemColourDialog(QWidget *owner, QColor initial, std::uint32_t &chosen, CustomColors &custom);

} // namespace colordialog
