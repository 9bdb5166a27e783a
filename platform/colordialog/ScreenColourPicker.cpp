// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "ScreenColourPicker.h"

#include "PortalScreenColourPicker.h"
#include "X11ScreenColourPicker.h"

namespace colordialog {

ScreenColourPicker *ScreenColourPicker::create(QWidget *host)
{
    if (PortalScreenColourPicker::needed())
        return new PortalScreenColourPicker(host);
    return new X11ScreenColourPicker(host);
}

} // namespace colordialog
