// SPDX-FileCopyrightText: 2027 The Huevane developers
// SPDX-License-Identifier: MIT

#include "XpmImage.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// Names match in exact case only. An empty optional means the text is no colour, which keeps it
// apart from None, a valid colour whose value is 0.
std::optional<QRgb> colour(const char *name)
{
    if (std::strcmp(name, "None") == 0)
        return 0u;
    if (std::strcmp(name, "white") == 0)
        return 0xffffffffu;
    if (std::strcmp(name, "black") == 0)
        return 0xff000000u;
    // Exactly six digits fill the low 24 bits, leaving the top byte free for the alpha added at
    // the end.
    if (name[0] != '#' || std::strlen(name) != 7)
        return std::nullopt;
    QRgb rgb = 0;
    for (const char *digit = name + 1; *digit; ++digit) {
        const char c = *digit;
        const int value = c >= '0' && c <= '9' ? c - '0'
            : c >= 'a' && c <= 'f'             ? c - 'a' + 10
            : c >= 'A' && c <= 'F'             ? c - 'A' + 10
                                               : -1;
        if (value < 0)
            return std::nullopt;
        // "#1A2b3C" grows 0x1, 0x1A, 0x1A2 and so on to 0x1A2B3C, and is returned as 0xFF1A2B3C.
        rgb = rgb << 4 | static_cast<QRgb>(value);
    }
    return 0xff000000u | rgb;
}

} // namespace

// The array must hold 1 + colours + height strings, as its header declares.
QImage readXpm(const char *const *xpm)
{
    int width = 0, height = 0, colours = 0, perPixel = 0;
    if (std::sscanf(xpm[0], "%d %d %d %d", &width, &height, &colours, &perPixel) != 4 || perPixel != 1 || width <= 0 ||
        height <= 0 || colours <= 0)
        return {};
    // the colour each character names
    std::array<std::optional<QRgb>, 256> table{};
    for (int i = 1; i <= colours; ++i) {
        const char *line = xpm[i];
        // "<character> c <colour>"
        if (line[0] == '\0' || std::strncmp(line + 1, " c ", 3) != 0)
            return {};
        const auto named = colour(line + 4);
        if (!named)
            return {};
        // The cast keeps bytes above 127 from becoming negative indexes. A character defined twice
        // keeps its later colour.
        table[static_cast<unsigned char>(line[0])] = named;
    }
    // Every pixel opaque or wholly transparent: the values stand as they are
    // premultiplied, the format a window icon's pixmap keeps.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        // With 3 colours, row 0 is xpm[4].
        const char *row = xpm[1 + colours + y];
        // Checked first, so that row[x] stays inside the string.
        if (std::strlen(row) != static_cast<std::size_t>(width))
            return {};
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const auto &pixel = table[static_cast<unsigned char>(row[x])];
            // Empty only for characters without a colour line; None holds 0 and passes.
            if (!pixel)
                return {};
            out[x] = *pixel;
        }
    }
    return image;
}
