// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

// Reading and writing numbers as text, the way the commands need it.
// Plain C++: no Qt, no state, no locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numbertext {

// Reads a signed 32-bit integer, strictly.
//
// Accepted grammar, covering the whole text:
//     ' '*  [ '+' | '-' ]  ( dec+ | ( '$' | 'x' | 'X' | "0x" | "0X" ) hex+ )
// Only the space (code 32) may lead; nothing may follow the digits, and
// nothing may stand between the sign and the digits or prefix. Leading zeros
// are allowed in any number.
//
// Value:
//   decimal      the digits with the sign applied; -2147483648 .. 4294967295.
//                2147483648 .. 4294967295 are taken as their 32-bit pattern,
//                so "4294967295" reads as -1: every unsigned decimal text
//                this program writes can be read back.
//   hexadecimal  the digits, at most FFFFFFFF, taken as 32-bit two's
//                complement; a '-' then negates within 32 bits
//                ("-$80000000" is -2147483648, "-$FFFFFFFF" is 1).
//
// Bad input: returns nullopt for every other text (empty, blanks only, a sign
// or prefix alone, a tab, a trailing space, a second sign, out of range...).
// Never throws; time linear in the text's size.
std::optional<std::int32_t> StrToInt(std::string_view text) noexcept;

// The value as decimal digits, no sign, no leading zeros ("0" for zero).
std::string IntToStr(std::uint32_t value);

// The value's 32 bits as upper-case hexadecimal digits, no prefix, filled
// with '0' on the left to at least minDigits (clamped to 0 .. 8) and never cut.
std::string IntToHex(std::uint32_t value, int minDigits);

} // namespace numbertext
