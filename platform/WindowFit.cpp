// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "WindowFit.h"

#include <algorithm>

namespace {

// Moves a frame into an area without resizing it, working out each axis on its own.
int fitAxis(int start, int size, int areaStart, int areaSize)
{
    // Also keeps clamp's upper bound from falling below its lower one.
    if (size >= areaSize)
        return areaStart;
    return std::clamp(start, areaStart, areaStart + areaSize - size);
}

} // namespace

FitPoint fitInArea(FitRect frame, FitRect area)
{
    return {fitAxis(frame.left, frame.width, area.left, area.width),
            fitAxis(frame.top, frame.height, area.top, area.height)};
}
