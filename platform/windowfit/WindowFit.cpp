// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "WindowFit.h"

#include <algorithm>

namespace {

int fitAxis(int start, int size, int areaStart, int areaSize)
{
    // A size equal to the area gives the same answer either way, but a larger one must leave here:
    // std::clamp needs an upper bound not below its lower one.
    if (size >= areaSize)
        return areaStart;
    // Start 1800, size 400 in an area from 0 to 1920 gives 1520.
    return std::clamp(start, areaStart, areaStart + areaSize - size);
}

bool contains(FitRect area, FitRect r)
{
    return r.left >= area.left && r.top >= area.top && r.left + r.width <= area.left + area.width &&
        r.top + r.height <= area.top + area.height;
}

long long overlap(FitRect a, FitRect b)
{
    // Negative where the two lie apart on this axis. Both signs are tested below, since two
    // negative lengths would multiply to a positive area.
    const long long w = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
    const long long h = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

long long moveLength(FitRect frame, FitPoint to)
{
    // Squared, as lengths are only compared with each other.
    const long long dx = to.x - frame.left, dy = to.y - frame.top;
    return dx * dx + dy * dy;
}

} // namespace

FitPoint fitInArea(FitRect frame, FitRect area)
{
    return {fitAxis(frame.left, frame.width, area.left, area.width),
            fitAxis(frame.top, frame.height, area.top, area.height)};
}

FitPoint fitOnScreens(FitRect frame, const std::vector<FitRect> &areas)
{
    for (const FitRect &area : areas)
        if (contains(area, frame))
            return {frame.left, frame.top};
    const auto holds = [&](const FitRect &a) { return frame.width <= a.width && frame.height <= a.height; };
    const bool anyHolds = std::any_of(areas.begin(), areas.end(), holds);
    const FitRect *best = nullptr;
    long long bestOverlap = 0, bestMove = 0;
    for (const FitRect &area : areas) {
        if (anyHolds && !holds(area))
            continue;
        const long long o = overlap(frame, area), m = moveLength(frame, fitInArea(frame, area));
        // Both comparisons are strict, so on a full tie the earlier area in the list stays chosen.
        if (!best || o > bestOverlap || (o == bestOverlap && m < bestMove)) {
            best = &area;
            bestOverlap = o;
            bestMove = m;
        }
    }
    // Without areas the frame keeps its corner.
    return best ? fitInArea(frame, *best) : FitPoint{frame.left, frame.top};
}
