// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPalette>

#include <cstdint>

// Colour values as ColourValue.h lays them out. A system colour is the
// desktop's current colour for a role such as button face or highlight,
// looked up in the palette the caller paints with.

// The desktop's colour for system colour number `index` (0 .. 255): 15, the
// button face, is what every widget's background is painted in (on Windows
// the system's own colour, elsewhere the palette's Window). Numbers without
// a role give black.
QColor sysColour(int index, const QPalette &palette);

// The colour a value paints in: a system colour when bit 31 is set, else the
// low 24 bits as red, green, blue (bits 24-30 do not change the colour).
QColor colourToRgb(std::uint32_t value, const QPalette &palette);

// A colour as a value with bits 24-31 zero.
std::uint32_t rgbToColour(const QColor &colour);
