// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "WindowFit.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <vector>

// Where `frame` goes on this desktop: fitOnScreens over the free area of
// every screen (the task bar's or panel's side is not free).
inline QPoint fittedOnScreens(const QRect &frame)
{
    std::vector<FitRect> areas;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect a = screen->availableGeometry();
        areas.push_back({a.x(), a.y(), a.width(), a.height()});
    }
    const FitPoint at = fitOnScreens({frame.x(), frame.y(), frame.width(), frame.height()}, areas);
    return {at.x, at.y};
}
