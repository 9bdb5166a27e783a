// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

// The value of one hexadecimal digit: 0-9 for '0'-'9', 10-15 for 'A'-'F' and
// 'a'-'f' alike, -1 for every other byte (UTF-8 bytes above 127 included).
// Never fails.
constexpr int hexDigit(char c) noexcept
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}
