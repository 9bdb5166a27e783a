// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "CommonEx.h"

#include "HexDigit.h"

std::uint32_t HexToInt(std::string_view text) noexcept
{
    std::uint32_t result = 0;
    for (const char c : text) {
        const int digit = hexDigit(c);
        if (digit < 0)
            continue;
        // "1F" gives 1, then 16 | 15 = 31. The type is unsigned, so a ninth digit simply pushes
        // out the first.
        result = (result << 4) | static_cast<std::uint32_t>(digit);
    }
    return result;
}
