// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "SysColors.h"

QColor colorToRgb(std::uint32_t value, const QPalette &palette)
{
    if (value & 0x80000000u)
        return sysColor(static_cast<int>(value & 0xFFu), palette);
    return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                  static_cast<int>((value >> 16) & 0xFFu));
}

std::uint32_t rgbToColor(const QColor &colour)
{
    const QColor c = colour.toRgb();
    return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
           static_cast<std::uint32_t>(c.blue()) << 16;
}
