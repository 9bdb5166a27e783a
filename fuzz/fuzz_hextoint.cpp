// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

// HexToInt: the result is the last eight digits folded in order, and never
// depends on a skipped byte, wherever it stands.
#include "CommonEx.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
bool isDigit(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const std::uint32_t value = HexToInt(text);

    std::string digits;
    for (char c : text)
        if (isDigit(static_cast<unsigned char>(c)))
            digits += c;
    // Slowly: the last eight digits, read by the standard library.
    const std::string last8 = digits.size() > 8 ? digits.substr(digits.size() - 8) : digits;
    const std::uint32_t expected =
        last8.empty() ? 0 : static_cast<std::uint32_t>(std::strtoul(last8.c_str(), nullptr, 16));
    if (value != expected || HexToInt(digits) != value)
        std::abort();

    // Insert the first skipped byte of the input at every position.
    for (char c : text) {
        if (isDigit(static_cast<unsigned char>(c)))
            continue;
        for (std::size_t at = 0; at <= text.size() && at < 64; ++at) {
            std::string t = text;
            t.insert(at, 1, c);
            if (HexToInt(t) != value)
                std::abort();
        }
        break;
    }
    return 0;
}
