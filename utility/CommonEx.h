// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string_view>

// Reads the hexadecimal digits out of any text, left to right, into 32 bits.
//
// Accepted: every byte sequence, the empty one included. The 22 ASCII bytes
// 0-9, A-F and a-f are digits (a-f count like A-F); every other byte is
// skipped wherever it stands, without a shift, so "#FF", "$FF", "FF" and
// "F F" all give 255, and the x of "0x1F" is skipped while its 0 counts.
// Bytes of multi-byte UTF-8 characters are never ASCII, so letters and
// digits of other scripts count for nothing.
//
// Each digit shifts the result left by four bits, so past eight digits only
// the last eight count ("1FFFFFFFF" gives FFFFFFFF).
//
// Bad input: there is none. Never fails, never throws, time linear in size.
std::uint32_t HexToInt(std::string_view text) noexcept;
