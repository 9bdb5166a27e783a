// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

// A weston module for the tests: on SIGUSR1 the compositor asks every
// desktop window to close (xdg_toplevel.close), as it does when the user
// closes a window through the desktop. Headless weston has no input devices,
// so nothing else can.
//   weston --backend=headless-backend.so --modules=/path/to/weston-closer.so

#include <libweston/libweston.h>
// weston 12 moved its desktop part into libweston itself
#if __has_include(<libweston/desktop.h>)
#include <libweston/desktop.h>
#else
#include <libweston-desktop/libweston-desktop.h>
#endif
#include <weston/weston.h>

#include <signal.h>

static int close_windows(int signal_number, void *data)
{
    (void)signal_number;
    struct weston_compositor *compositor = data;
    struct weston_layer *layer;
    wl_list_for_each(layer, &compositor->layer_list, link) {
        struct weston_view *view;
        wl_list_for_each(view, &layer->view_list.link, layer_link.link) {
            if (weston_surface_is_desktop_surface(view->surface)) {
                struct weston_desktop_surface *window = weston_surface_get_desktop_surface(view->surface);
                weston_log("closer: closing \"%s\"\n", weston_desktop_surface_get_title(window));
                weston_desktop_surface_close(window);
            }
        }
    }
    return 0;
}

WL_EXPORT int wet_module_init(struct weston_compositor *compositor, int *argc, char *argv[])
{
    (void)argc;
    (void)argv;
    struct wl_event_loop *loop = wl_display_get_event_loop(compositor->wl_display);
    return wl_event_loop_add_signal(loop, SIGUSR1, close_windows, compositor) ? 0 : -1;
}
