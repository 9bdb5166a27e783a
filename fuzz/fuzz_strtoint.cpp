// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

// StrToInt against a slow, obviously correct reading: the text is taken
// apart piece by piece as the grammar says, and the digits' value is
// compared with the range limits as decimal strings, with no arithmetic
// that could overflow.
#include "NumberText.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::optional<std::int32_t> slowly(std::string s)
{
    while (!s.empty() && s.front() == ' ')
        s.erase(0, 1);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.erase(0, 1);
    }
    bool hex = false;
    if (s.rfind("0x", 0) == 0 || s.rfind("0X", 0) == 0) {
        hex = true;
        s.erase(0, 2);
    } else if (!s.empty() && (s.front() == '$' || s.front() == 'x' || s.front() == 'X')) {
        hex = true;
        s.erase(0, 1);
    }
    if (s.empty())
        return std::nullopt;
    const std::string allowed = hex ? "0123456789abcdefABCDEF" : "0123456789";
    if (s.find_first_not_of(allowed) != std::string::npos)
        return std::nullopt;
    while (s.size() > 1 && s.front() == '0')
        s.erase(0, 1);
    // Compare with the largest allowed magnitude as text of equal length.
    const std::string limit = hex ? "ffffffff" : negative ? "2147483648" : "4294967295";
    std::string lower = s;
    for (char &c : lower)
        c = static_cast<char>(c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c);
    if (lower.size() > limit.size() || (lower.size() == limit.size() && lower > limit))
        return std::nullopt;
    std::uint64_t magnitude = std::strtoull(lower.c_str(), nullptr, hex ? 16 : 10);
    std::uint64_t bits = negative ? (std::uint64_t{1} << 32) - magnitude : magnitude;
    bits &= 0xFFFFFFFFu;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    if (numbertext::StrToInt(text) != slowly(text))
        std::abort();
    // What the formatters write always reads back.
    if (size >= 4) {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = v << 8 | data[i];
        const auto decimal = numbertext::StrToInt(numbertext::IntToStr(v));
        const auto hex = numbertext::StrToInt("$" + numbertext::IntToHex(v, 6));
        if (!decimal || static_cast<std::uint32_t>(*decimal) != v || !hex || static_cast<std::uint32_t>(*hex) != v)
            std::abort();
    }
    return 0;
}
