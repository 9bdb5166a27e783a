// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

// The nine commands on arbitrary window states. Input: a command byte (its
// entry in the command table, modulo the table's size), four swatch bytes,
// then the five texts separated by 0x1F bytes.
#include "Commands.h"
#include "CommonEx.h"
#include "NumberText.h"

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// Strict UTF-8 check, written apart from the command code: returns the
// number of characters, or -1 when the text is not valid UTF-8.
long utf8Characters(const std::string &s)
{
    long n = 0;
    for (std::size_t i = 0; i < s.size(); ++n) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > s.size())
            return -1;
        std::uint32_t cp = len == 1 ? b : len == 2 ? (b & 0x1Fu) : len == 3 ? (b & 0x0Fu) : (b & 0x07u);
        for (std::size_t k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80)
                return -1;
            cp = cp << 6 | (c & 0x3Fu);
        }
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return -1;
        i += len;
    }
    return n;
}

bool upperHex(const std::string &s) { return s.find_first_not_of("0123456789ABCDEF") == std::string::npos; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 5)
        return 0;
    const Command &command = commands[data[0] % std::size(commands)];
    FormState s;
    s.swatch = std::uint32_t{data[1]} << 24 | std::uint32_t{data[2]} << 16 | std::uint32_t{data[3]} << 8 | data[4];
    std::vector<std::string> texts(1);
    for (std::size_t i = 5; i < size; ++i) {
        if (data[i] == 0x1F && texts.size() < 5)
            texts.emplace_back();
        else
            texts.back() += static_cast<char>(data[i]);
    }
    texts.resize(5);
    s.hex = texts[0], s.integer = texts[1], s.red = texts[2], s.green = texts[3], s.blue = texts[4];

    const FormState before = s;
    FormState others = s; // what must not change: everything but the target
    command.function(s);
    if (command.rearrangesHex) {
        if (utf8Characters(before.hex) >= 0)
            check(utf8Characters(s.hex) == 6);
        check(s.hex.size() >= 6 && s.hex.size() <= 24);
        // on six valid characters, the inverse gives the text back
        if (utf8Characters(before.hex) == 6) {
            FormState back = s;
            const CommandFunction inverse = command.function == rotateRight ? rotateLeft
                : command.function == rotateLeft                            ? rotateRight
                                                                            : command.function;
            inverse(back);
            check(back.hex == before.hex);
        }
        others.hex = s.hex;
    } else if (command.function == hexToSwatch) {
        check(s.swatch == HexToInt(before.hex));
        others.swatch = s.swatch;
    } else if (command.function == hexToRgb) {
        for (const std::string *t : {&s.red, &s.green, &s.blue}) {
            check(!t->empty() && t->size() <= 3 && t->find_first_not_of("0123456789") == std::string::npos);
            check(std::stoi(*t) <= 255 && (t->size() == 1 || (*t)[0] != '0'));
        }
        others.red = s.red, others.green = s.green, others.blue = s.blue;
    } else if (command.function == rgbToHex) {
        const bool accepted =
            numbertext::StrToInt(before.red) && numbertext::StrToInt(before.green) && numbertext::StrToInt(before.blue);
        check(accepted ? s.hex.size() == 6 && upperHex(s.hex) : s.hex == before.hex);
        others.hex = s.hex;
    } else if (command.function == hexToInteger) {
        check(numbertext::StrToInt(s.integer).has_value()); // its own output reads back
        others.integer = s.integer;
    } else if (command.function == integerToHex) {
        const auto v = numbertext::StrToInt(before.integer);
        check(v ? s.hex.size() >= 6 && s.hex.size() <= 8 && upperHex(s.hex) &&
                      HexToInt(s.hex) == static_cast<std::uint32_t>(*v)
                : s.hex == before.hex);
        others.hex = s.hex;
    } else if (command.function == swatchToHex) {
        check(HexToInt(s.hex) == s.swatch && upperHex(s.hex) && s.hex.size() >= 6);
        others.hex = s.hex;
    } else {
        check(false); // a command in the table with no check here
    }
    check(s == others);
    return 0;
}
