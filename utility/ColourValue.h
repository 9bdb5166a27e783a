// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

// The colour value every part of the program passes around: 32 bits, red in
// bits 0-7, green in 8-15, blue in 16-23, so the hex text, read as a number,
// lists blue first. Bit 31 set makes it a system colour instead: the
// desktop's colour for a role, named by the number in bits 0-7. Bits 24-30
// carry nothing.

#include <cstdint>

namespace colourvalue {

// Bits 0-7, the red byte.
constexpr std::uint8_t red(std::uint32_t value) noexcept { return static_cast<std::uint8_t>(value); }

// Bits 8-15, the green byte.
constexpr std::uint8_t green(std::uint32_t value) noexcept { return static_cast<std::uint8_t>(value >> 8); }

// Bits 16-23, the blue byte.
constexpr std::uint8_t blue(std::uint32_t value) noexcept { return static_cast<std::uint8_t>(value >> 16); }

// The value of three bytes, bits 24-31 zero. pack(red(v), green(v), blue(v))
// is v without bits 24-31.
constexpr std::uint32_t pack(std::uint8_t red, std::uint8_t green, std::uint8_t blue) noexcept
{
    return std::uint32_t{red} | std::uint32_t{green} << 8 | std::uint32_t{blue} << 16;
}

// Whether bit 31 is set: the value names a system colour, whatever bits
// 8-30 hold.
constexpr bool isSystemColour(std::uint32_t value) noexcept { return (value & 0x80000000u) != 0; }

// The system colour's number, 0 .. 255: bits 0-7. Meaningful only where
// isSystemColour(value).
constexpr std::uint8_t systemNumber(std::uint32_t value) noexcept { return static_cast<std::uint8_t>(value); }

} // namespace colourvalue
