// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "KeepOnScreen.h"

#include "ScreenFit.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <poll.h>
#include <xcb/xcb.h>

namespace {

// Device pixels in the window's own, on a screen whose corner Qt
// keeps where the device has it.
struct Scale {
    QPoint origin;
    qreal ratio;

    explicit Scale(QScreen *screen) : origin(screen->geometry().topLeft()), ratio(screen->devicePixelRatio()) {}

    int up(int pixels) const { return int(std::ceil(pixels / ratio - 1e-9)); }
    QMargins up(QMargins m) const { return {up(m.left()), up(m.top()), up(m.right()), up(m.bottom())}; }

    // The smallest rectangle of the window's pixels that covers `device`.
    QRect covering(QRect device) const
    {
        const auto down = [this](int pixels) { return int(std::floor(pixels / ratio + 1e-9)); };
        const QPoint from = device.topLeft() - origin, to = from + QPoint(device.width(), device.height());
        return QRect(origin + QPoint(down(from.x()), down(from.y())), origin + QPoint(up(to.x()), up(to.y())))
            .adjusted(0, 0, -1, -1);
    }
};

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Our X connection, when Qt runs on X11 (offscreen can have a display too).
xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    return x11->connection();
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

Reply<xcb_get_property_reply_t> property(xcb_connection_t *c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                                         uint32_t length)
{
    return {xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, length), nullptr), &std::free};
}

xcb_window_t rootOf(xcb_connection_t *c, xcb_window_t window)
{
    const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr), &std::free);
    return tree ? tree->root : xcb_window_t(XCB_WINDOW_NONE);
}

// The frame the window manager has set on the window, in device pixels;
// `extents` is the atom _NET_FRAME_EXTENTS.
std::optional<QMargins> frameExtents(xcb_connection_t *c, xcb_window_t window, xcb_atom_t extents)
{
    const auto reply = property(c, window, extents, XCB_ATOM_CARDINAL, 4);
    if (!reply || xcb_get_property_value_length(reply.get()) != 16)
        return {};
    const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3])); // stored left, right, top, bottom
}

// Whether a running window manager tells frames before mapping: its check
// window still names itself, and it lists `request`.
bool tellsFramesEarly(xcb_connection_t *c, xcb_window_t root, xcb_atom_t request)
{
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    const auto checkWindow = [&](xcb_window_t on) {
        const auto reply = property(c, on, check, XCB_ATOM_WINDOW, 1);
        return reply && xcb_get_property_value_length(reply.get()) == 4
            ? *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()))
            : xcb_window_t(XCB_WINDOW_NONE);
    };
    const xcb_window_t wm = checkWindow(root);
    if (wm == XCB_WINDOW_NONE || checkWindow(wm) != wm)
        return false;
    const auto supported = property(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    if (!supported)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(supported.get()));
    const auto *end = atoms + xcb_get_property_value_length(supported.get()) / 4;
    return std::find(atoms, end, request) != end;
}

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

// A connection of our own to the window's X server, on which the window's
// property changes come: Qt's hands every event to Qt. Null off X11.
Connection watchProperties(QWidget *window)
{
    if (!x11Connection())
        return {nullptr, &xcb_disconnect};
    Connection own(xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(own.get()))
        return {nullptr, &xcb_disconnect};
    const uint32_t watch = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(own.get(), static_cast<xcb_window_t>(window->winId()), XCB_CW_EVENT_MASK, &watch);
    xcb_flush(own.get());
    return own;
}

// The frame the window manager will give the unmapped window, in device
// pixels, or nothing when it cannot say at once. `own` watches the
// window's properties (watchProperties); requests on one connection run in
// order, so the change is watched before it is asked for.
std::optional<QMargins> frameBeforeMapping(QWidget *window, xcb_connection_t *own)
{
    xcb_connection_t *c = x11Connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = rootOf(c, id);
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (root == XCB_WINDOW_NONE || !tellsFramesEarly(c, root, request))
        return {};
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(own, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(own);
    // openbox answers in a millisecond or two. A busy window manager that
    // answers later is heard when it does (Keeper::frameTold); the window
    // opens meanwhile.
    constexpr int longestWait = 50;
    const xcb_atom_t extentsAtom = atom(c, "_NET_FRAME_EXTENTS");
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(own), &std::free}) {
            if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
                continue;
            const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event.get());
            if (change->window == id && change->atom == extentsAtom)
                return frameExtents(own, id, extentsAtom);
        }
        const qint64 left = longestWait - waited.elapsed();
        if (left <= 0 || xcb_connection_has_error(own))
            return {};
        pollfd ready{xcb_get_file_descriptor(own), POLLIN, 0};
        poll(&ready, 1, static_cast<int>(left));
    }
}

// Where the mapped window itself is on the screen now, in device pixels.
std::optional<QRect> clientOnScreen(xcb_connection_t *c, xcb_window_t id)
{
    const xcb_window_t root = rootOf(c, id);
    const Reply<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr), &std::free);
    const Reply<xcb_get_geometry_reply_t> size(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr), &std::free);
    if (!at || !size)
        return {};
    return QRect(at->dst_x, at->dst_y, size->width, size->height);
}

// The screen at a place, or the one nearest to it.
QScreen *screenAt(QPoint place)
{
    if (QScreen *screen = QGuiApplication::screenAt(place))
        return screen;
    QScreen *nearest = QGuiApplication::primaryScreen();
    qint64 best = -1;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect r = screen->geometry();
        const qint64 dx = std::max({r.left() - place.x(), 0, place.x() - r.right()});
        const qint64 dy = std::max({r.top() - place.y(), 0, place.y() - r.bottom()});
        if (best < 0 || dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = screen;
        }
    }
    return nearest;
}

class Keeper : public QObject {
public:
    explicit Keeper(QWidget *window) : QObject(window), m_window(window), m_own(nullptr, &xcb_disconnect)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Show && !event->spontaneous())
            beforeMapping();
        else if (watched == m_window->windowHandle() && event->type() == QEvent::Expose &&
                 m_window->windowHandle()->isExposed()) {
            // After the first paint: asking the server where the frame is
            // waits on it, and the window is on the screen either way.
            m_window->windowHandle()->removeEventFilter(this);
            QTimer::singleShot(0, this, &Keeper::afterMapping);
        }
        return false;
    }

private:
    // The show event comes when the native window exists but is not yet
    // mapped: a move now is no jump on the screen.
    void beforeMapping()
    {
        m_window->removeEventFilter(this);
        m_place = m_window->pos();
        m_asked.push_back(m_place);
        if (m_window->windowHandle())
            m_window->windowHandle()->installEventFilter(this);
        // Where the window fits at its place even in a frame larger than any
        // window manager draws, the frame cannot move it: it opens at once,
        // and the frame drawn is checked after all. Asking for the frame
        // would wait for the window manager to be scheduled.
        const QMargins largestFrame(32, 64, 32, 32);
        if (fittedOnScreens(QRect(m_place, m_window->size().grownBy(largestFrame))) == m_place)
            return;
        watch();
        const std::optional<QMargins> frame = m_own ? frameBeforeMapping(m_window, m_own.get()) : std::nullopt;
        // Without a frame known, the window alone must fit now, and the
        // frame is checked once the window manager has told it.
        const QSize outer = m_window->size().grownBy(frame ? Scale(screenAt(m_place)).up(*frame) : QMargins());
        const QPoint at = fittedOnScreens(QRect(m_place, outer));
        if (at != m_place)
            moveFrame(at);
        if (frame)
            deleteLater();
    }

    void afterMapping()
    {
        m_mapped = true;
        watch(); // after the first paint, where the frame was not asked for
        if (m_own) {
            const auto id = static_cast<xcb_window_t>(m_window->winId());
            if (const std::optional<QMargins> frame = frameExtents(m_own.get(), id, m_extentsAtom)) {
                placeBy(*frame);
                return;
            }
        }
        // No frame told (yet): the window must be whole as Qt sees it, as
        // where there is no window manager or one that tells no frames.
        const QRect frame = m_window->frameGeometry();
        if (fittedOnScreens(frame) != frame.topLeft())
            moveFrame(fittedOnScreens(QRect(m_place, frame.size())));
        if (!m_own)
            deleteLater();
        else
            frameTold(); // a change read with the reply above is not read again
    }

    // On X11 the frame may be told at any time, also long after the window
    // opened: its property's changes are heard on a connection of our own,
    // from here on. What was told before is read after this.
    void watch()
    {
        if (m_own)
            return;
        m_own = watchProperties(m_window);
        if (!m_own)
            return;
        m_extentsAtom = atom(m_own.get(), "_NET_FRAME_EXTENTS");
        m_told = new QSocketNotifier(xcb_get_file_descriptor(m_own.get()), QSocketNotifier::Read, this);
        connect(m_told, &QSocketNotifier::activated, this, &Keeper::frameTold);
    }

    // The window manager has changed a property of the window; once it is
    // the frame and the window is on the screen, the window goes where its
    // frame belongs, whenever that is.
    void frameTold()
    {
        bool told = false;
        while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(m_own.get()), &std::free}) {
            const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event.get());
            told = told ||
                ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY && change->atom == m_extentsAtom &&
                 change->state == XCB_PROPERTY_NEW_VALUE);
        }
        if (xcb_connection_has_error(m_own.get())) {
            m_told->setEnabled(false);
            return;
        }
        if (!told || !m_mapped)
            return; // before mapping, afterMapping reads it
        if (const std::optional<QMargins> frame =
                frameExtents(m_own.get(), static_cast<xcb_window_t>(m_window->winId()), m_extentsAtom))
            placeBy(*frame);
    }

    // Puts the mapped window's frame, `frame` wide in device pixels, at its
    // place kept whole on the screen, unless the user has moved it since.
    void placeBy(QMargins frame)
    {
        const Scale scale(screenAt(m_place));
        const std::optional<QRect> client = clientOnScreen(m_own.get(), static_cast<xcb_window_t>(m_window->winId()));
        if (client && !movedByUs(client->topLeft(), frame, scale)) {
            deleteLater();
            return; // the user's place is the user's
        }
        const QRect now = client ? scale.covering(client->marginsAdded(frame)) : m_window->frameGeometry();
        const QPoint at = fittedOnScreens(QRect(m_place, now.size()));
        // the frame's device pixels read back may round a pixel off
        if (std::abs(at.x() - now.x()) > 1 || std::abs(at.y() - now.y()) > 1)
            moveFrame(at);
        deleteLater();
    }

    // Whether the window is where this keeper put it: its frame's corner at
    // a place asked for, the window manager having moved the window into
    // the frame by now or not.
    bool movedByUs(QPoint client, QMargins frame, const Scale &scale) const
    {
        const int slack = int(std::ceil(scale.ratio)) + 1;
        for (const QPoint asked : m_asked) {
            const QPoint device = scale.origin + (asked - scale.origin) * scale.ratio;
            for (const QPoint corner : {device, device + QPoint(frame.left(), frame.top())})
                if (std::abs(client.x() - corner.x()) <= slack && std::abs(client.y() - corner.y()) <= slack)
                    return true;
        }
        return false;
    }

    // QWidget::move() on a created window places its client area by the
    // frame Qt knows (none before mapping), rounded to the window's pixels.
    // The frame's own position goes to the window manager as such, exact
    // to the device pixel; the widget's move keeps the two in agreement.
    void moveFrame(QPoint at)
    {
        m_asked.push_back(at);
        m_window->move(at);
        m_window->windowHandle()->setFramePosition(at);
    }

    QWidget *m_window;
    QPoint m_place;              // where the window was meant to open
    std::vector<QPoint> m_asked; // the frame's places asked for: the first, and each move
    Connection m_own;            // watches the window's properties, on X11
    xcb_atom_t m_extentsAtom = XCB_ATOM_NONE;
    QSocketNotifier *m_told = nullptr;
    bool m_mapped = false;
};

} // namespace

void keepOnScreen(QWidget *window)
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return; // the compositor places every window
    new Keeper(window);
}
