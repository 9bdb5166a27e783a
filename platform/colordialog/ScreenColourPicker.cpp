// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "ScreenColourPicker.h"

#include "X11ScreenColourPicker.h"

namespace colordialog {

ScreenColourPicker *ScreenColourPicker::create(QWidget *host)
{
    return new X11ScreenColourPicker(host);
}

} // namespace colordialog
