// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

// A window manager that is slow, not silent, as a busy desktop's is: it maps
// every window at once where the window asks to be, draws no frame, and
// tells the frame it would draw (_NET_FRAME_EXTENTS) only DELAY milliseconds
// after the window asked for it (_NET_REQUEST_FRAME_EXTENTS) or was mapped.
// Until then the window has no frame. Once told, the frame's corner is where
// the window asked to be (north-west gravity, as Qt asks; a window placed
// with static gravity stays where it is), as a reparenting window manager
// puts it: a mapped window moves by the frame then. It names itself on the
// root window once it manages windows. With +LAG_MS it moves a mapped
// window into its frame first and tells the frame LAG_MS later, as a
// window manager that is descheduled between the two would.
//   slow_wm DELAY_MS[+LAG_MS] [LEFT RIGHT TOP BOTTOM]     (the frame: 1 1 20 1)
#include <xcb/xcb.h>

#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

enum { MAX_WINDOWS = 256 };

struct managed {
    xcb_window_t window;
    long long due;  // when the frame is told, in ms; 0 once told or not asked
    long long tell; // with a lag: when the frame of a window moved into it is told
    int told, mapped;
    int16_t x, y; // where the window asked its frame's corner to be
};

static xcb_connection_t *c;
static struct managed windows[MAX_WINDOWS];
static int count;
static long long delay, lag;
static uint32_t extents[4] = {1, 1, 20, 1}; // left, right, top, bottom

static long long now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000LL + t.tv_nsec / 1000000;
}

static xcb_atom_t atom(const char *name)
{
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, (uint16_t)strlen(name), name), NULL);
    xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
    free(r);
    return a;
}

static struct managed *find(xcb_window_t window, int add)
{
    for (int i = 0; i < count; ++i)
        if (windows[i].window == window)
            return &windows[i];
    if (!add || count == MAX_WINDOWS)
        return NULL;
    windows[count] = (struct managed){window, 0, 0, 0, 0, 0, 0};
    xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), NULL);
    if (g) {
        windows[count].x = g->x;
        windows[count].y = g->y;
    }
    free(g);
    return &windows[count++];
}

static void forget(xcb_window_t window)
{
    for (int i = 0; i < count; ++i)
        if (windows[i].window == window) {
            windows[i] = windows[--count];
            return;
        }
}

// The frame is told DELAY ms after the first time it was asked for.
static void ask(xcb_window_t window)
{
    struct managed *m = find(window, 1);
    if (m && !m->told && !m->due)
        m->due = now_ms() + delay;
}

// Puts the window where it asked, its told frame's corner there unless it
// places itself (static gravity).
static void place(const struct managed *m)
{
    int16_t dx = 0, dy = 0;
    if (m->told) {
        // WM_NORMAL_HINTS: flags first, the gravity 18th; bit 9 says it is given
        uint32_t gravity = XCB_GRAVITY_NORTH_WEST;
        xcb_get_property_reply_t *hints = xcb_get_property_reply(
            c, xcb_get_property(c, 0, m->window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, 18), NULL);
        if (hints && xcb_get_property_value_length(hints) >= 18 * 4) {
            const uint32_t *v = xcb_get_property_value(hints);
            if (v[0] & (1u << 9))
                gravity = v[17];
        }
        free(hints);
        if (gravity != XCB_GRAVITY_STATIC) {
            dx = (int16_t)extents[0];
            dy = (int16_t)extents[2];
        }
    }
    const uint32_t at[] = {(uint32_t)(int32_t)(m->x + dx), (uint32_t)(int32_t)(m->y + dy)};
    xcb_configure_window(c, m->window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, at);
}

static void configure(xcb_configure_request_event_t *e)
{
    struct managed *m = find(e->window, 1);
    uint32_t values[3];
    int n = 0;
    uint16_t mask =
        e->value_mask & (XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT | XCB_CONFIG_WINDOW_BORDER_WIDTH);
    if (mask & XCB_CONFIG_WINDOW_WIDTH)
        values[n++] = e->width;
    if (mask & XCB_CONFIG_WINDOW_HEIGHT)
        values[n++] = e->height;
    if (mask & XCB_CONFIG_WINDOW_BORDER_WIDTH)
        values[n++] = e->border_width;
    if (mask)
        xcb_configure_window(c, e->window, mask, values);
    if (m && (e->value_mask & (XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y))) {
        if (e->value_mask & XCB_CONFIG_WINDOW_X)
            m->x = e->x;
        if (e->value_mask & XCB_CONFIG_WINDOW_Y)
            m->y = e->y;
        place(m);
    }
}

// A new frame is told to the window with its place, as reparenting window
// managers do with a synthetic ConfigureNotify (ICCCM 4.1.5): the window
// need not have moved for its toolkit to look at its frame again.
static void notify(xcb_window_t window)
{
    xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), NULL);
    if (!g)
        return;
    xcb_configure_notify_event_t e;
    memset(&e, 0, sizeof e);
    e.response_type = XCB_CONFIGURE_NOTIFY;
    e.event = e.window = window;
    e.x = g->x;
    e.y = g->y;
    e.width = g->width;
    e.height = g->height;
    e.border_width = g->border_width;
    free(g);
    xcb_send_event(c, 0, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY, (const char *)&e);
}

// Tells the window its frame; a mapped one hears it with its place too.
static void tell(const struct managed *m, xcb_atom_t frame)
{
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, m->window, frame, XCB_ATOM_CARDINAL, 32, 4, extents);
    if (m->mapped)
        notify(m->window);
}

int main(int argc, char *argv[])
{
    if (argc != 2 && argc != 6) {
        fprintf(stderr, "usage: slow_wm DELAY_MS[+LAG_MS] [LEFT RIGHT TOP BOTTOM]\n");
        return 2;
    }
    delay = atoll(argv[1]);
    if (strchr(argv[1], '+'))
        lag = atoll(strchr(argv[1], '+') + 1);
    for (int i = 0; argc == 6 && i < 4; ++i)
        extents[i] = (uint32_t)atoi(argv[2 + i]);
    c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "slow_wm: no X display\n");
        return 1;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t root = screen->root;
    const uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t *error =
        xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &redirect));
    if (error) {
        fprintf(stderr, "slow_wm: another window manager runs\n");
        return 1;
    }
    const xcb_atom_t request = atom("_NET_REQUEST_FRAME_EXTENTS"), frame = atom("_NET_FRAME_EXTENTS");
    const xcb_atom_t check = atom("_NET_SUPPORTING_WM_CHECK"), wmState = atom("WM_STATE");
    // Its check window names it; only then is it seen as running.
    const xcb_window_t self = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, self, root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, NULL);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, self, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, 7, "slow_wm");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, self, check, XCB_ATOM_WINDOW, 32, 1, &self);
    const xcb_atom_t supported[] = {request, frame, check};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 32, 3, supported);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, check, XCB_ATOM_WINDOW, 32, 1, &self);
    xcb_flush(c);

    for (;;) {
        long long next = -1;
        const long long t = now_ms();
        for (int i = 0; i < count; ++i) {
            struct managed *m = &windows[i];
            if (m->tell && m->tell <= t) {
                m->tell = 0;
                tell(m, frame);
            } else if (m->tell && (next < 0 || m->tell < next)) {
                next = m->tell;
            }
            if (!m->due)
                continue;
            if (m->due <= t) {
                m->due = 0;
                m->told = 1;
                // the move first, so a window that reads its frame finds it
                // done (unless it is to be told late)
                if (m->mapped)
                    place(m);
                if (m->mapped && lag > 0) {
                    m->tell = t + lag;
                    if (next < 0 || m->tell < next)
                        next = m->tell;
                    continue;
                }
                tell(m, frame);
            } else if (next < 0 || m->due < next) {
                next = m->due;
            }
        }
        xcb_flush(c);
        xcb_generic_event_t *event = xcb_poll_for_event(c);
        if (!event) {
            if (xcb_connection_has_error(c))
                return 0; // the server went away
            struct pollfd ready = {xcb_get_file_descriptor(c), POLLIN, 0};
            poll(&ready, 1, next < 0 ? -1 : (int)(next - now_ms() > 0 ? next - now_ms() : 0));
            continue;
        }
        switch (event->response_type & 0x7F) {
        case XCB_MAP_REQUEST: {
            const xcb_window_t w = ((xcb_map_request_event_t *)event)->window;
            const uint32_t normal[] = {1, XCB_NONE}; // NormalState
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, wmState, wmState, 32, 2, normal);
            struct managed *m = find(w, 1);
            if (m) {
                place(m);
                m->mapped = 1;
            }
            xcb_map_window(c, w);
            ask(w);
            break;
        }
        case XCB_CONFIGURE_REQUEST: configure((xcb_configure_request_event_t *)event); break;
        case XCB_CLIENT_MESSAGE: {
            const xcb_client_message_event_t *m = (xcb_client_message_event_t *)event;
            if (m->type == request)
                ask(m->window);
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            struct managed *m = find(((xcb_unmap_notify_event_t *)event)->window, 0);
            if (m)
                m->mapped = 0;
            break;
        }
        case XCB_DESTROY_NOTIFY: forget(((xcb_destroy_notify_event_t *)event)->window); break;
        default: break;
        }
        free(event);
    }
}
