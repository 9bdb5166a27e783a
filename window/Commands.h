// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

// The window's commands as plain functions on the window's state, so they
// run, and are tested, without a window. TForm1's handlers copy the controls
// into a FormState, run one of these, and copy back what changed.

#include <cstdint>
#include <string>

struct FormState {
    // Field texts, UTF-8.
    std::string hex = "000000"; // Edit1
    std::string integer = "0";  // Edit5
    std::string red = "0";      // Edit2
    std::string green = "0";    // Edit3
    std::string blue = "0";     // Edit4
    std::uint32_t swatch = 0;   // Shape1's brush colour, all 32 bits

    bool operator==(const FormState &) const = default;
};

// Conversions. The hex text is read leniently (HexToInt) and never rejected;
// integer and byte texts are read strictly (numbertext::StrToInt) and a rejected text
// leaves the whole state as it was. Hex is written upper case, at least six
// digits, never cut; decimal without sign or leading zeros.
void hexToSwatch(FormState &s);  // swatch = all 32 bits of the hex text
void hexToRgb(FormState &s);     // red, green, blue = bytes 0, 1, 2 of the hex text
void rgbToHex(FormState &s);     // hex = the three bytes packed; all three read first
void hexToInteger(FormState &s); // integer = the hex text's value, unsigned
void integerToHex(FormState &s); // hex = the integer's 32 bits
void swatchToHex(FormState &s);  // hex = the swatch colour's 32 bits

// Pair rearrangements of the hex text. The text is padded on the left with
// '0' to six characters, then pairs are taken from its start and its end, so
// the result always has six characters; a longer text loses its middle.
// Characters are UTF-8 code points (a malformed byte counts as one): a
// character is moved whole, never split.
void rotateRight(FormState &s); // last two, first four
void rotateLeft(FormState &s);  // last four, first two
void swapRedBlue(FormState &s); // last two, third and fourth, first two

// The nine commands in the window's button order (Button1 to Button9): each
// with its function's name, the function, and whether it rearranges the hex
// text (the pair commands: what they write is the hex text's own characters,
// six of them, where the conversions write digits). The tests and the fuzz
// target run the commands from this table; the window binds each button to
// its command itself.
using CommandFunction = void (*)(FormState &);

struct Command {
    const char *name;
    CommandFunction function;
    bool rearrangesHex;
};

inline constexpr Command commands[] = {
    {"hexToSwatch", hexToSwatch, false},   {"hexToRgb", hexToRgb, false},         {"rgbToHex", rgbToHex, false},
    {"hexToInteger", hexToInteger, false}, {"integerToHex", integerToHex, false}, {"swatchToHex", swatchToHex, false},
    {"rotateRight", rotateRight, true},    {"rotateLeft", rotateLeft, true},      {"swapRedBlue", swapRedBlue, true},
};
