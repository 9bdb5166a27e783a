// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

// Desktops whose colour dialogs differ from one toolkit to the next: the
// program brings its own.

#include "SystemColourDialog.h"

namespace colordialog {

std::optional<bool> runSystemColourDialog(QWidget *, QColor, std::uint32_t &, CustomColors &) { return {}; }

} // namespace colordialog
