// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "PlatformChoice.h"

#include <cstdlib>
#include <cstring>

namespace {

bool nonEmpty(const char *value) { return value && *value; }

// Qt reads "-platform NAME", and "--platform NAME" alike; a trailing
// "-platform" without a name is ignored by Qt, so it is here too.
bool platformArgument(int argc, const char *const *argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        const char *arg = argv[i];
        if (std::strcmp(arg, "-platform") == 0 || std::strcmp(arg, "--platform") == 0)
            return true;
    }
    return false;
}

} // namespace

std::string preferredQtPlatform(const EnvironmentLookup &environment, int argc, const char *const *argv)
{
    if (nonEmpty(environment("QT_QPA_PLATFORM")) || platformArgument(argc, argv))
        return {};
    if (!nonEmpty(environment("DISPLAY")))
        return {};
    // Only a Wayland session changes Qt's order; X11 stays first there, and
    // Wayland is the fallback should the X server refuse the connection.
    return isWaylandSession(environment) ? "xcb;wayland" : "";
}

bool isWaylandSession(const EnvironmentLookup &environment)
{
    const char *session = environment("XDG_SESSION_TYPE");
    return nonEmpty(environment("WAYLAND_DISPLAY")) || (session && std::strcmp(session, "wayland") == 0);
}

bool isWaylandSession()
{
    return isWaylandSession([](const char *name) { return std::getenv(name); });
}

void choosePlatform(int argc, const char *const *argv)
{
#ifdef _WIN32
    // One platform there; Wine passes the X11 session's variables on.
    (void)argc;
    (void)argv;
    return;
#else
    const std::string platform = preferredQtPlatform([](const char *name) { return std::getenv(name); }, argc, argv);
    if (!platform.empty())
        setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
#endif
}
