// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <string>

// Which windowing platform the program asks Qt for. Qt 6.4 prefers native
// Wayland wherever WAYLAND_DISPLAY is set, but a Wayland client cannot place
// its own window, so where an X server is at hand too (XWayland) the program
// goes through X11 and keeps its stored position. A platform the user chose
// (QT_QPA_PLATFORM, or Qt's own -platform argument) always wins; without an
// X server Qt's choice stands, which is native Wayland in a Wayland session.
//
// Plain C++, no Qt: it runs before the application object exists.

using EnvironmentLookup = std::function<const char *(const char *name)>;

// Whether the session is a Wayland one: WAYLAND_DISPLAY names a display, or
// XDG_SESSION_TYPE says "wayland". An empty variable counts as unset, as Qt
// reads it.
bool isWaylandSession(const EnvironmentLookup &environment);

// The same, read from this process's environment.
bool isWaylandSession();

// The value for QT_QPA_PLATFORM, or "" to leave Qt's own choice alone.
std::string preferredQtPlatform(const EnvironmentLookup &environment, int argc, const char *const *argv);

// Applies that choice to this process's environment.
void choosePlatform(int argc, const char *const *argv);
