// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

// System colours on Windows: the desktop's own, as the user's theme has them
// now. The palette is not asked: Qt fills it from these same colours.

#include "SysColors.h"

#include <windows.h>

QColor sysColour(int index, const QPalette &)
{
    // Numbers Windows does not know give 0 there, black, as elsewhere.
    if (index < 0 || index > 255)
        return QColor(0, 0, 0);
    const COLORREF c = GetSysColor(index);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
