// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

// Where a window goes so that all of it, frame included, is on the screen.
// Plain C++: the rule is tested without a window system.

#include <vector>

struct FitRect {
    int left, top, width, height;
};

struct FitPoint {
    int x, y;
    bool operator==(const FitPoint &) const = default;
};

// The new top-left corner for `frame` (a window's outer rectangle) in
// `area` (the free part of a screen): its own corner when it lies wholly
// inside, else the corner nearest to it that does, moving each axis the
// least distance. Along an axis on which the frame is larger than the area,
// its start meets the area's start, so the title bar and the system menu
// stay in view.
FitPoint fitInArea(FitRect frame, FitRect area);

// The same over several screens, `areas` their free parts: the frame keeps
// its corner when it lies wholly in one of them; else it goes wholly onto
// the one holding most of its area (or, when none holds any, onto the one
// it reaches by the least move), by fitInArea. A screen too small for the
// frame is chosen only when none is large enough. Between screens holding
// equal shares the shorter move wins, and between equal moves too the
// screen listed first in `areas`.
FitPoint fitOnScreens(FitRect frame, const std::vector<FitRect> &areas);
