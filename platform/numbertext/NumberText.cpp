// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "NumberText.h"

#include "HexDigit.h"

#include <array>
#include <charconv>

namespace numbertext {

namespace {

// Digits of one base up to the end of the text, or nullopt when there are
// none, one is not a digit of that base, or the value exceeds `limit`.
std::optional<std::uint64_t> digitsValue(std::string_view digits, unsigned base, std::uint64_t limit) noexcept
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int d = hexDigit(c);
        if (d < 0 || static_cast<unsigned>(d) >= base)
            return std::nullopt;
        value = value * base + static_cast<unsigned>(d);
        if (value > limit) // stops the growth long before 64 bits overflow
            return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<std::int32_t> StrToInt(std::string_view text) noexcept
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::string_view rest = text.substr(i);

    std::size_t prefix = 0;
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X'))
        prefix = 1;
    else if (rest.starts_with("0x") || rest.starts_with("0X"))
        prefix = 2;

    std::uint32_t bits;
    if (prefix != 0) {
        const auto v = digitsValue(rest.substr(prefix), 16, 0xFFFFFFFFu);
        if (!v)
            return std::nullopt;
        bits = static_cast<std::uint32_t>(*v);
    } else {
        const auto v = digitsValue(rest, 10, negative ? 0x80000000u : 0xFFFFFFFFu);
        if (!v)
            return std::nullopt;
        bits = static_cast<std::uint32_t>(*v);
    }
    if (negative)
        bits = 0u - bits; // unsigned, so negating 80000000 is defined
    return static_cast<std::int32_t>(bits);
}

std::string IntToStr(std::uint32_t value)
{
    std::array<char, 10> buf;
    const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), value).ptr;
    return std::string(buf.data(), end);
}

std::string IntToHex(std::uint32_t value, int minDigits)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::array<char, 8> buf;
    int n = 0;
    do {
        buf[static_cast<std::size_t>(7 - n)] = digits[value & 0xFu];
        value >>= 4;
        ++n;
    } while (value != 0);
    const int width = minDigits < 0 ? 0 : minDigits > 8 ? 8 : minDigits;
    while (n < width) {
        buf[static_cast<std::size_t>(7 - n)] = '0';
        ++n;
    }
    return std::string(buf.data() + (8 - n), static_cast<std::size_t>(n));
}

} // namespace numbertext
