// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

// Starts a program and measures, on the X server in $DISPLAY, the time from
// exec to its first painted window (a mapped top-level named by the first
// argument whose pixel at (4, 4) is no longer the black of an unpainted
// window on a black root), then ends it and reads its peak resident memory.
//
// Usage: startup_timer <window name> <program> [args...]
// Prints: <milliseconds> <peak KiB>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

int ignoreErrors(Display *, XErrorEvent *) { return 0; }

Window findMapped(Display *d, Window w, const char *name)
{
    XWindowAttributes a;
    char *wmName = nullptr;
    if (XFetchName(d, w, &wmName) && wmName) {
        const bool match = std::strcmp(wmName, name) == 0;
        XFree(wmName);
        if (match && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable)
            return w;
    }
    Window root, parent, *children = nullptr;
    unsigned n = 0;
    Window found = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &n)) {
        for (unsigned i = 0; i < n && !found; ++i)
            found = findMapped(d, children[i], name);
        if (children)
            XFree(children);
    }
    return found;
}

bool painted(Display *d, Window w)
{
    XImage *image = XGetImage(d, w, 4, 4, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return false;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel != 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <window name> <program> [args...]\n", argv[0]);
        return 2;
    }
    // A server just started on a loaded machine may refuse a moment longer.
    Display *d = XOpenDisplay(nullptr);
    for (int tries = 0; !d && tries < 50; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        d = XOpenDisplay(nullptr);
    }
    if (!d) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    double ms = -1;
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
        const Window w = findMapped(d, DefaultRootWindow(d), argv[1]);
        if (w && painted(d, w)) {
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    XCloseDisplay(d);
    if (ms < 0) {
        std::fprintf(stderr, "%s: no painted window named '%s'\n", argv[2], argv[1]);
        return 1;
    }
    std::printf("%.2f %ld\n", ms, usage.ru_maxrss);
    return 0;
}
