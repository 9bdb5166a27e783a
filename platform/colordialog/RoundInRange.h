// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace colordialog {

// The integer nearest to `x` within [low, high], held there in floating
// point first: converting first would wrap or be undefined far out of range.
// NaN has no nearest integer.
inline std::optional<int> roundInRange(double x, int low, int high)
{
    if (std::isnan(x))
        return std::nullopt;
    return static_cast<int>(std::lround(std::clamp(x, double(low), double(high))));
}

} // namespace colordialog
