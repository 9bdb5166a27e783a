// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

namespace colordialog {

// Teaches Qt's accessibility what the dialog's own widgets are: each colour
// grid a list of cells named by their colour, the hue and saturation field
// and the value strip sliders with a value, the preview a picture of the
// new colour. Safe to call more than once.
void installDialogWidgetAccessibility();

} // namespace colordialog
