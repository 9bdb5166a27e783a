// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "PlatformChoice.h"

#include <QHash>
#include <QTest>

#include <vector>

// The choice of windowing platform, from the environment and the arguments,
// without a window: a null value is a variable that is not set at all.
class TestPlatformChoice : public QObject {
    Q_OBJECT
private slots:
    void chooses_data();
    void chooses();
};

// An empty expected text means that no preference is given and Qt decides. The answer xcb;wayland,
// a list Qt tries in order, needs three things together: a DISPLAY that is not empty, a sign of
// Wayland, and no platform named by the user.
void TestPlatformChoice::chooses_data()
{
    QTest::addColumn<QByteArray>("qpa");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<QList<QByteArray>>("arguments"); // argv, the program first
    QTest::addColumn<QByteArray>("expected");

    // A default-constructed QByteArray is null, which stands for a variable that is not set, while
    // QByteArray("") is set but empty. The rows depend on this difference.
    const QByteArray unset, x = ":0", wl = "wayland-0";
    const QList<QByteArray> none{"huevane"};
    QTest::newRow("X11 desktop: Qt's own choice") << unset << x << unset << QByteArray("x11") << none << QByteArray();
    QTest::newRow("XWayland: X11 first") << unset << x << wl << QByteArray("wayland") << none
                                         << QByteArray("xcb;wayland");
    // Either sign of Wayland is enough: this row has just the display name, the next one just the
    // session type.
    QTest::newRow("XWayland, WAYLAND_DISPLAY only") << unset << x << wl << unset << none << QByteArray("xcb;wayland");
    QTest::newRow("XWayland, session type only")
        << unset << x << unset << QByteArray("wayland") << none << QByteArray("xcb;wayland");
    QTest::newRow("empty WAYLAND_DISPLAY is no Wayland, as Qt reads it")
        << unset << x << QByteArray("") << unset << none << QByteArray();
    // The empty display name counts for nothing, but the session type still speaks for Wayland.
    QTest::newRow("empty WAYLAND_DISPLAY in a Wayland session")
        << unset << x << QByteArray("") << QByteArray("wayland") << none << QByteArray("xcb;wayland");
    QTest::newRow("no X server: native Wayland")
        << unset << unset << wl << QByteArray("wayland") << none << QByteArray();
    QTest::newRow("empty DISPLAY is no X server") << unset << QByteArray("") << wl << unset << none << QByteArray();
    QTest::newRow("QT_QPA_PLATFORM=wayland wins") << QByteArray("wayland") << x << wl << unset << none << QByteArray();
    QTest::newRow("QT_QPA_PLATFORM=offscreen wins")
        << QByteArray("offscreen") << x << wl << unset << none << QByteArray();
    QTest::newRow("empty QT_QPA_PLATFORM is no choice")
        << QByteArray("") << x << wl << unset << none << QByteArray("xcb;wayland");
    QTest::newRow("-platform wins") << unset << x << wl << unset << QList<QByteArray>{"huevane", "-platform", "wayland"}
                                    << QByteArray();
    QTest::newRow("--platform wins") << unset << x << wl << unset
                                     << QList<QByteArray>{"huevane", "--platform", "wayland"} << QByteArray();
    QTest::newRow("-platform after other arguments wins")
        << unset << x << wl << unset << QList<QByteArray>{"huevane", "-style", "fusion", "-platform", "wayland"}
        << QByteArray();
    // The option counts when a value follows it, so here the choice is made as if it were absent.
    QTest::newRow("-platform without a name, ignored by Qt")
        << unset << x << wl << unset << QList<QByteArray>{"huevane", "-platform"} << QByteArray("xcb;wayland");
    // The whole argument has to match; a shared beginning is not enough.
    QTest::newRow("-platformtheme is another option")
        << unset << x << wl << unset << QList<QByteArray>{"huevane", "-platformtheme", "gtk3"}
        << QByteArray("xcb;wayland");
    // The search starts after argv[0], even if that looks like the option.
    QTest::newRow("the program's own name is no option")
        << unset << x << wl << unset << QList<QByteArray>{"-platform", "wayland"} << QByteArray("xcb;wayland");
}

void TestPlatformChoice::chooses()
{
    QFETCH(QByteArray, qpa);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, session);
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QByteArray, expected);

    // A table stands in for the process environment, so the variables of the session running the
    // test have no influence.
    const QHash<QByteArray, QByteArray> environment{
        {"QT_QPA_PLATFORM", qpa}, {"DISPLAY", display}, {"WAYLAND_DISPLAY", wayland}, {"XDG_SESSION_TYPE", session}};
    const auto lookup = [&](const char *name) -> const char * {
        // The null check is needed because constData() of a null array returns a pointer to an
        // empty string, which would make an unset variable look set. The pointers handed out stay
        // valid while environment lives.
        const auto it = environment.constFind(name);
        return it == environment.cend() || it->isNull() ? nullptr : it->constData();
    };
    // Holds pointers into arguments, which must stay unchanged until the call. No closing null is
    // added, so the count passed along marks the end.
    std::vector<const char *> argv;
    for (const QByteArray &a : arguments)
        argv.push_back(a.constData());
    const std::string chosen = preferredQtPlatform(lookup, static_cast<int>(argv.size()), argv.data());
    QCOMPARE(QByteArray::fromStdString(chosen), expected);
}

QTEST_APPLESS_MAIN(TestPlatformChoice)
#include "tst_platformchoice.moc"
