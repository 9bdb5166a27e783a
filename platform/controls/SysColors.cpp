// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "SysColors.h"

#include "ColourValue.h"

using namespace colourvalue;

// Converts between packed colour values and QColor, resolving system colours through the palette
// on the way out.
QColor colourToRgb(std::uint32_t value, const QPalette &palette)
{
    if (isSystemColour(value))
        return sysColour(systemNumber(value), palette);
    return QColor(red(value), green(value), blue(value));
}

// Alpha is dropped, and a resolved system colour comes back as plain bytes, without its number.
std::uint32_t rgbToColour(const QColor &colour)
{
    const QColor c = colour.toRgb();
    return pack(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                static_cast<std::uint8_t>(c.blue()));
}
