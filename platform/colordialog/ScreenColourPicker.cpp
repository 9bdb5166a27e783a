// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "ScreenColourPicker.h"

#ifndef _WIN32
#include "PortalScreenColourPicker.h"
#endif
#include "X11ScreenColourPicker.h"

namespace colordialog {

ScreenColourPicker *ScreenColourPicker::create(QWidget *host)
{
#ifndef _WIN32 // no portal there: Qt reads the screen itself
    if (PortalScreenColourPicker::needed())
        return new PortalScreenColourPicker(host);
#endif
    return new X11ScreenColourPicker(host);
}

} // namespace colordialog
