// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "ScreenColourPicker.h"

#ifdef _WIN32
#include "NoScreenColourPicker.h"
#else
#include "GrabScreenColourPicker.h"
#include "PlatformChoice.h"
#include "PortalScreenColourPicker.h"

#include <QGuiApplication>
#endif

namespace colordialog {

// The one rule for the back end. On X11 outside a Wayland session the
// program reads the screen itself. In a Wayland session (XWayland included,
// where a grab sees only X11's windows) and on Linux's other platforms it
// asks the desktop portal. Windows has no portal, and there the system's own
// dialog takes this one's place wherever Qt has a native window: the
// program's opens only offscreen, with no screen to read.
ScreenColourPicker *ScreenColourPicker::create(QWidget *host)
{
#ifdef _WIN32
    return new NoScreenColourPicker(host);
#else
    if (QGuiApplication::platformName() == QLatin1String("xcb") && !isWaylandSession())
        return new GrabScreenColourPicker(host);
    return new PortalScreenColourPicker(host);
#endif
}

} // namespace colordialog
