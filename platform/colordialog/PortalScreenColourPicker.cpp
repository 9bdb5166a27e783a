// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "PortalScreenColourPicker.h"

#include "RoundInRange.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QFileInfo>
#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace colordialog {

namespace {

const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString desktopPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString screenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString request = QStringLiteral("org.freedesktop.portal.Request");

// PickColor came with version 2 of the Screenshot portal.
constexpr uint pickColourVersion = 2;
// The portal answers at once or not at all; the user's pick comes later, as
// a signal.
constexpr int answerTimeout = 5000;
// While a pick is under way its request object is looked for this often;
// after the longest pick a user takes it is given up.
constexpr int requestCheckInterval = 1000;
constexpr qint64 longestPick = 120000;

// Whether a session bus is there to be asked. Without one, libdbus would
// autolaunch a bus (dbus-x11), which writes into the home.
bool sessionBusKnown()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

int toByte(double channel) { return roundInRange(channel * 255.0, 0, 255).value_or(0); }

// The portal's colour: three doubles from 0 to 1, each to its nearest byte.
QColor portalColour(const QVariant &value)
{
    if (value.userType() != qMetaTypeId<QDBusArgument>())
        return {};
    const auto argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return {};
    double r = 0, g = 0, b = 0;
    argument.beginStructure();
    argument >> r >> g >> b;
    argument.endStructure();
    if (!std::isfinite(r) || !std::isfinite(g) || !std::isfinite(b))
        return {};
    return QColor(toByte(r), toByte(g), toByte(b));
}

// The portal's name for the window a pick belongs to: "x11:<window id>"
// under X11; "" (no parent) under native Wayland, where Qt 6.4 offers no
// exported xdg-foreign handle.
QString parentWindow(const QWidget *window)
{
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    return QStringLiteral("x11:") + QString::number(window->winId(), 16);
}

} // namespace

PortalScreenColourPicker::PortalScreenColourPicker(QWidget *host) : ScreenColourPicker(host), m_host(host)
{
    m_reason = tr("Asking the desktop for its colour picker…");
    if (!sessionBusKnown()) {
        m_state = State::Unavailable;
        m_reason = tr("There is no desktop session bus to ask for a colour picker");
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        m_state = State::Unavailable;
        m_reason = tr("The desktop session bus cannot be reached: %1").arg(bus.lastError().message());
        return;
    }
    m_portalWatch = new QDBusServiceWatcher(service, bus, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(m_portalWatch, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        if (isActive())
            end({});
    });
    m_requestCheck.setInterval(requestCheckInterval);
    connect(&m_requestCheck, &QTimer::timeout, this, &PortalScreenColourPicker::checkRequest);

    QDBusMessage get = QDBusMessage::createMethodCall(
        service, desktopPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << screenshot << QStringLiteral("version");
    auto *call = new QDBusPendingCallWatcher(bus.asyncCall(get, answerTimeout), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &PortalScreenColourPicker::probed);
}

PortalScreenColourPicker::~PortalScreenColourPicker()
{
    if (m_request.isEmpty())
        return;
    // The dialog closed during a pick: the desktop may stop showing its picker.
    listen(false);
    QDBusConnection::sessionBus().send(
        QDBusMessage::createMethodCall(service, m_request, request, QStringLiteral("Close")));
}

QString PortalScreenColourPicker::usage() const
{
    return tr("Pick a colour anywhere on the screen with the desktop's own picker");
}

void PortalScreenColourPicker::setState(State state, const QString &reason)
{
    m_state = state;
    m_reason = reason;
    emit availabilityChanged();
}

void PortalScreenColourPicker::probed(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *call;
    if (reply.isError()) {
        const QDBusError::ErrorType error = reply.error().type();
        const bool noPortal = error == QDBusError::ServiceUnknown || error == QDBusError::NoReply ||
            error == QDBusError::Timeout || error == QDBusError::TimedOut;
        setState(State::Unavailable,
                 noPortal ? tr("No desktop portal is running to pick a colour on the screen")
                          : tr("The desktop portal offers no screen colour picker"));
        return;
    }
    const uint version = reply.value().variant().toUInt();
    if (version < pickColourVersion)
        setState(State::Unavailable, tr("The desktop portal is too old to pick a colour on the screen"));
    else
        setState(State::Ready, QString());
}

void PortalScreenColourPicker::start()
{
    if (isActive() || !available())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The portal names the Request object after our connection and a token
    // of ours; listening on that path before asking means no answer can
    // come before we hear it.
    static unsigned picks = 0;
    const QString token = QStringLiteral("huevane%1").arg(++picks);
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    m_request = desktopPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
    listen(true);

    // The pick belongs to the main window, which the dialog is over.
    const QWidget *owner = m_host->parentWidget() ? m_host->parentWidget()->window() : m_host->window();
    QDBusMessage pick = QDBusMessage::createMethodCall(service, desktopPath, screenshot, QStringLiteral("PickColor"));
    pick << parentWindow(owner) << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto *call = new QDBusPendingCallWatcher(bus.asyncCall(pick, answerTimeout), this);
    const QString expected = m_request;
    connect(call, &QDBusPendingCallWatcher::finished, this,
            [this, expected](QDBusPendingCallWatcher *c) { requested(c, expected); });
}

void PortalScreenColourPicker::requested(QDBusPendingCallWatcher *call, const QString &expected)
{
    call->deleteLater();
    if (m_request != expected)
        return; // the answer came first and the pick is over
    const QDBusPendingReply<QDBusObjectPath> reply = *call;
    if (reply.isError()) {
        end({});
        return;
    }
    const QString path = reply.value().path();
    if (path != m_request) { // a portal older than handle_token
        listen(false);
        m_request = path;
        listen(true);
    }
    m_pickTime.start();
    m_requestCheck.start();
}

void PortalScreenColourPicker::checkRequest()
{
    if (!isActive())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (m_pickTime.hasExpired(longestPick)) {
        bus.send(QDBusMessage::createMethodCall(service, m_request, request, QStringLiteral("Close")));
        end({});
        return;
    }
    // The Request interface has no properties: a reply of any kind but an
    // error means the object is still there.
    QDBusMessage get = QDBusMessage::createMethodCall(
        service, m_request, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
    get << request;
    auto *call = new QDBusPendingCallWatcher(bus.asyncCall(get, requestCheckInterval), this);
    const QString asked = m_request;
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, asked](QDBusPendingCallWatcher *c) {
        c->deleteLater();
        if (c->isError() && m_request == asked)
            end({});
    });
}

void PortalScreenColourPicker::listen(bool on)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString name = QStringLiteral("Response");
    const char *slot = SLOT(response(uint, QVariantMap));
    if (on)
        bus.connect(service, m_request, request, name, this, slot);
    else
        bus.disconnect(service, m_request, request, name, this, slot);
}

void PortalScreenColourPicker::response(uint code, const QVariantMap &results)
{
    // 0: picked; 1: the user cancelled; 2: it failed otherwise.
    end(code == 0 ? portalColour(results.value(QStringLiteral("color"))) : QColor());
}

void PortalScreenColourPicker::end(const QColor &colour)
{
    m_requestCheck.stop();
    listen(false);
    m_request.clear();
    if (colour.isValid())
        emit picked(colour);
    else
        emit cancelled();
    emit finished();
}

} // namespace colordialog
