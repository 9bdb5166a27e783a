// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "Commands.h"

#include "ColourValue.h"
#include "CommonEx.h"
#include "NumberText.h"

#include <string_view>

namespace {

constexpr int hexDigits = 6;

// Byte length of the character starting at text[i]: a well-formed UTF-8
// sequence, or a single byte for anything else.
std::size_t charLength(std::string_view text, std::size_t i) noexcept
{
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b = at(i);
    if (b < 0x80)
        return 1;
    std::size_t n;
    unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        if (b == 0xE0)
            lo = 0xA0; // no overlong forms
        else if (b == 0xED)
            hi = 0x9F; // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        if (b == 0xF0)
            lo = 0x90;
        else if (b == 0xF4)
            hi = 0x8F; // nothing above U+10FFFF
    } else {
        return 1;
    }
    if (text.size() - i < n || at(i + 1) < lo || at(i + 1) > hi)
        return 1;
    for (std::size_t k = 2; k < n; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF)
            return 1;
    return n;
}

// The hex text padded to six characters, with the byte offsets of the
// character boundaries the rearrangements cut at: after the second and the
// fourth character, and before the last four and the last two.
struct Padded {
    std::string text;
    std::size_t at2 = 0, at4 = 0, atEnd4 = 0, atEnd2 = 0;

    std::string_view first2() const { return std::string_view(text).substr(0, at2); }
    std::string_view middle2() const { return std::string_view(text).substr(at2, at4 - at2); }
    std::string_view first4() const { return std::string_view(text).substr(0, at4); }
    std::string_view last4() const { return std::string_view(text).substr(atEnd4); }
    std::string_view last2() const { return std::string_view(text).substr(atEnd2); }
};

Padded padded(const std::string &hex)
{
    std::size_t length = 0;
    for (std::size_t i = 0; i < hex.size(); i += charLength(hex, i))
        ++length;

    Padded p;
    if (length < hexDigits)
        p.text.assign(hexDigits - length, '0');
    p.text += hex;
    length = length < hexDigits ? hexDigits : length;

    const std::string_view t = p.text;
    std::size_t index = 0;
    for (std::size_t i = 0;; i += charLength(t, i), ++index) {
        if (index == 2)
            p.at2 = i;
        if (index == 4)
            p.at4 = i;
        if (index == length - 4)
            p.atEnd4 = i;
        if (index == length - 2)
            p.atEnd2 = i;
        if (i >= t.size())
            break;
    }
    return p;
}

} // namespace

void hexToSwatch(FormState &s) { s.swatch = HexToInt(s.hex); }

void hexToRgb(FormState &s)
{
    const std::uint32_t colour = HexToInt(s.hex);
    s.red = numbertext::IntToStr(colourvalue::red(colour));
    s.green = numbertext::IntToStr(colourvalue::green(colour));
    s.blue = numbertext::IntToStr(colourvalue::blue(colour));
}

void rgbToHex(FormState &s)
{
    const auto blue = numbertext::StrToInt(s.blue);
    if (!blue)
        return;
    const auto green = numbertext::StrToInt(s.green);
    if (!green)
        return;
    const auto red = numbertext::StrToInt(s.red);
    if (!red)
        return;
    // Each number's low byte counts, as its 32-bit pattern: -1 is 255, 256 is 0.
    const auto low8 = [](std::int32_t v) { return static_cast<std::uint8_t>(v); };
    s.hex = numbertext::IntToHex(colourvalue::pack(low8(*red), low8(*green), low8(*blue)), hexDigits);
}

void hexToInteger(FormState &s) { s.integer = numbertext::IntToStr(HexToInt(s.hex)); }

void integerToHex(FormState &s)
{
    if (const auto value = numbertext::StrToInt(s.integer))
        s.hex = numbertext::IntToHex(static_cast<std::uint32_t>(*value), hexDigits);
}

void swatchToHex(FormState &s) { s.hex = numbertext::IntToHex(s.swatch, hexDigits); }

void rotateRight(FormState &s)
{
    const Padded p = padded(s.hex);
    s.hex = std::string(p.last2()).append(p.first4());
}

void rotateLeft(FormState &s)
{
    const Padded p = padded(s.hex);
    s.hex = std::string(p.last4()).append(p.first2());
}

void swapRedBlue(FormState &s)
{
    const Padded p = padded(s.hex);
    s.hex = std::string(p.last2()).append(p.middle2()).append(p.first2());
}
