// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "ColourDialogWindow.h"
#include "ColourGrid.h"
#include "DesktopWait.h"
#include "FormTest.h"
#include "ScreenColourPicker.h"
#include "SysColors.h"
#include "TShape.h"
#include "Unit1.h"

#include <QApplication>
#include <QGuiApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using colordialog::ColourDialogWindow;

// The screen picker of a Wayland session, through the real xdg-desktop-portal
// and a test back end of ours (portal/backend.py), on the session bus that
// tests/lib/session.sh gives the test; the window is on an X server (XWayland's
// place), whose id the portal gets as the parent window, or natively on
// Wayland. Run by portal/run.sh.
class TestPortal : public FormTest {
    Q_OBJECT

    const QString portalName = QStringLiteral("org.freedesktop.portal.Desktop");
    // The name the test back end owns on the bus. initTestCase() waits for it before going on, and
    // control() sends its calls to it.
    const QString backendName = QStringLiteral("org.freedesktop.impl.portal.desktop.huevanetest");
    // The back end runs from initTestCase() to cleanupTestCase(), while runPortal() stops and
    // starts the portal in between. Tests that count requests therefore see one list that grows
    // over the run.
    QProcess m_backend, m_portal;
    QTemporaryDir m_portalHome;

    // Asks the bus whether the name has an owner now, without starting a service, so it can be
    // polled both for a name to appear and for it to go.
    static bool onBus(const QString &name)
    {
        return QDBusConnection::sessionBus().interface()->isServiceRegistered(name);
    }

    // Runs xdg-desktop-portal with the back ends of portal/<dir>, or none.
    bool runPortal(const QString &dir)
    {
        // terminate() only asks the process to end, so the wait is needed before the same QProcess
        // can be started again.
        if (m_portal.state() != QProcess::NotRunning) {
            m_portal.terminate();
            m_portal.waitForFinished();
        }
        // The old name must be off the bus first. Otherwise the last wait here would be met by the
        // old owner, before the new portal is up.
        if (!QTest::qWaitFor([&] { return !onBus(portalName); }))
            return false;
        // With no directory the portal stays stopped, and that counts as success:
        // cleanupTestCase() and the "no portal running" row use it so.
        if (dir.isEmpty())
            return true;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The macro is a string literal joined to "/" by the compiler, so "full" names the
        // directory full beneath it.
        env.insert(QStringLiteral("XDG_DESKTOP_PORTAL_DIR"), QStringLiteral(HUEVANE_PORTAL_TESTS "/") + dir);
        env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("test"));
        env.insert(QStringLiteral("HOME"), m_portalHome.path()); // the program's home stays its own
        m_portal.setProcessEnvironment(env);
        m_portal.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_portal.start(QStringLiteral("/usr/libexec/xdg-desktop-portal"), {});
        // Success means the name is on the bus, not just that a process was started. A portal that
        // fails to start makes this false once the wait runs out.
        return QTest::qWaitFor([&] { return onBus(portalName); });
    }

    // Tells the back end what to do next (org.huevane.PortalTest).
    QDBusMessage control(const QString &method, const QVariantList &arguments = {})
    {
        // The call blocks until the back end replies. A failure comes back as an error message
        // rather than stopping the test, so a caller that depends on the call must look at the
        // reply's type, as answer() does.
        QDBusMessage call =
            QDBusMessage::createMethodCall(backendName, QStringLiteral("/org/freedesktop/portal/desktop"),
                                           QStringLiteral("org.huevane.PortalTest"), method);
        call.setArguments(arguments);
        return QDBusConnection::sessionBus().call(call);
    }

    // Sets what the back end replies to a pick, so call it before the pick starts. With hold, the
    // reply waits until a test sends Release. A failed check in here marks the test as failed but
    // returns only from this helper; the calling test runs on.
    void answer(uint response, const QList<double> &colour, bool hold = false)
    {
        // A list of doubles has to be wrapped by hand to become one argument; the call carries a
        // uint, an array of doubles and a boolean.
        const QDBusMessage reply = control(QStringLiteral("Answer"), {response, QVariant::fromValue(colour), hold});
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
    }

    // One entry for each pick that reached the back end, holding the parent window it was given.
    // Entries of earlier tests stay, so tests compare with a count taken beforehand. If the call
    // fails the list is empty.
    QStringList requests()
    {
        const QDBusReply<QStringList> reply = control(QStringLiteral("Requests"));
        return reply.value();
    }

    TShape *swatch() { return child<TShape>("Shape1"); }

    static QPushButton *pickButton(ColourDialogWindow *dialog)
    {
        return dialog->findChild<QPushButton *>(QStringLiteral("pickScreen"));
    }

    // A click on a basic colour (the mouse: headless weston has no keyboard).
    static QColor chooseBasicColour(ColourDialogWindow *dialog, int index)
    {
        // Returns the colour the grid itself holds at that index, so the tests need no table of
        // basic colours. The index counts from 0 and is not checked against the number of cells.
        auto *grid = dialog->findChild<colordialog::ColourGrid *>(QStringLiteral("basicColours"));
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(index).center());
        return colordialog::ColourGrid::colourOf(grid->cells()[static_cast<std::size_t>(index)]);
    }

    static bool messageBoxShown()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox *>(w) && w->isVisible())
                return true;
        return false;
    }

private slots:
    // Qt Test runs the slots in this order, with the first and second before and after all the
    // others.
    void initTestCase();
    void cleanupTestCase();
    void picks_data();
    void picks();
    void staysUsableWhileThePortalIsBusy();
    void closingTheDialogDuringAPick();
    void aPickWhoseAnswerNeverComes_data();
    void aPickWhoseAnswerNeverComes();
    void noPortalToPickWith_data();
    void noPortalToPickWith();
};

void TestPortal::initTestCase()
{
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    // The portal gets this directory as its HOME, so it has to exist before runPortal().
    QVERIFY(m_portalHome.isValid());
    m_backend.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_backend.start(QStringLiteral(HUEVANE_PORTAL_TESTS "/backend.py"), {});
    QVERIFY(QTest::qWaitFor([&] { return onBus(backendName); }));
    QVERIFY(runPortal(QStringLiteral("full")));
}

// Both children are waited for, as a QProcess destroyed while its process still runs kills it.
void TestPortal::cleanupTestCase()
{
    runPortal({});
    m_backend.terminate();
    m_backend.waitForFinished();
}

void TestPortal::picks_data()
{
    QTest::addColumn<uint>("response");
    QTest::addColumn<QList<double>>("colour");
    QTest::addColumn<QColor>("expected"); // the dialog opens on #010203

    const QColor before(1, 2, 3);
    // Each channel is a fraction of 255: 0.2 gives 51 (0x33), 0.4 gives 102 (0x66) and 0.6 gives
    // 153 (0x99).
    QTest::newRow("picked") << 0u << QList<double>{0.2, 0.4, 0.6} << QColor(0x33, 0x66, 0x99);
    // 127.5 goes up to 128, 254.49 down to 254 and 0.51 up to 1. Cutting off the fraction would
    // give 127, 254 and 0.
    QTest::newRow("picked, each to its nearest byte") << 0u << QList<double>{0.5, 0.998, 0.002} << QColor(128, 254, 1);
    QTest::newRow("picked white and black") << 0u << QList<double>{1.0, 0.0, 1.0} << QColor(255, 0, 255);
    QTest::newRow("picked beyond 0..1, held to a byte") << 0u << QList<double>{1.5, -0.25, 0.0} << QColor(255, 0, 0);
    // 1e7 times 255 is beyond a 32-bit int, and 1e300 beyond every integer type, so the value has
    // to be held to the range before it is converted to an integer.
    QTest::newRow("picked far beyond 0..1, held, not wrapped")
        << 0u << QList<double>{1e7, -1e7, 1e300} << QColor(255, 0, 255);
    QTest::newRow("picked, but no colour came") << 0u << QList<double>{} << before;
    QTest::newRow("cancelled") << 1u << QList<double>{} << before;
    QTest::newRow("cancelled, a colour ignored") << 1u << QList<double>{0.2, 0.4, 0.6} << before;
    QTest::newRow("failed") << 2u << QList<double>{} << before;
}

// The colour reaches the dialog as if picked there, and after OK the swatch;
// a cancelled or failed pick changes nothing and shows no message.
void TestPortal::picks()
{
    QFETCH(uint, response);
    QFETCH(QList<double>, colour);
    QFETCH(QColor, expected);
    answer(response, colour);
    // The red byte is the lowest, so this is the #010203 that the rows call before.
    swatch()->setBrushColor(0x030201u);
    const qsizetype asked = requests().size();

    QVERIFY(pick(Qt::LeftButton, [&](ColourDialogWindow *dialog) {
        QPushButton *button = pickButton(dialog);
        // once the portal said it can pick
        QTRY_VERIFY2_WITH_TIMEOUT(button->isEnabled(), qPrintable(button->toolTip()), desktopWait);
        QTest::mouseClick(button, Qt::LeftButton);
        // If the click started nothing, the button would still be enabled and this would pass at
        // once; the count of requests below catches that.
        QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), desktopWait); // the pick is over
        const QStringList asks = requests();
        QCOMPARE(asks.size(), asked + 1);
        // The main window's X11 id; on Wayland none, as Qt 6.4 exports no handle.
        const QString parent = QGuiApplication::platformName() == QLatin1String("xcb")
            ? QStringLiteral("x11:%1").arg(form->winId(), 0, 16)
            : QString();
        // The id is in base 16 without a prefix: window 0x2400006 gives "x11:2400006".
        QCOMPARE(asks.last(), parent);
        QCOMPARE(dialog->currentColour(), expected);
        QVERIFY(!messageBoxShown());
        QCOMPARE(QApplication::activeModalWidget(), dialog);
        dialog->accept();
    }));
    // For a picked #336699 this is 0x996633. In the cancelled and failed rows OK confirms the
    // opening colour, so the swatch is 0x030201 again.
    QCOMPARE(swatch()->brushColor(), rgbToColour(expected));
}

void TestPortal::staysUsableWhileThePortalIsBusy()
{
    answer(1, {}, true); // the user takes a while, then cancels
    const qsizetype asked = requests().size();
    QVERIFY(pick(Qt::LeftButton, [&](ColourDialogWindow *dialog) {
        QPushButton *button = pickButton(dialog);
        QTRY_VERIFY2_WITH_TIMEOUT(button->isEnabled(), qPrintable(button->toolTip()), desktopWait);
        QTest::mouseClick(button, Qt::LeftButton);
        // Waits until the back end holds the request, so the checks below run in the middle of a
        // pick and not before it.
        QTRY_COMPARE_WITH_TIMEOUT(requests().size(), asked + 1, desktopWait);
        QVERIFY(dialog->screenPicker()->isActive());
        QVERIFY(!button->isEnabled());
        dialog->screenPicker()->start();                    // a second pick is not started
        const QColor chosen = chooseBasicColour(dialog, 9); // the dialog still takes input
        QCOMPARE(dialog->currentColour(), chosen);
        QCOMPARE(requests().size(), asked + 1);

        control(QStringLiteral("Release"));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->screenPicker()->isActive(), desktopWait);
        QVERIFY(button->isEnabled());
        QCOMPARE(dialog->currentColour(), chosen); // the cancel took nothing back
        dialog->accept();
    }));
    QCOMPARE(swatch()->brushColor(), 0x00FFFFu); // the tenth basic colour, yellow
}

void TestPortal::closingTheDialogDuringAPick()
{
    // The held answer is a success with a colour, so if it still got through after the dialog
    // closed, the swatch would change.
    answer(0, {0.2, 0.4, 0.6}, true);
    const quint32 before = swatch()->brushColor();
    QVERIFY(pick(Qt::LeftButton, [&](ColourDialogWindow *dialog) {
        QPushButton *button = pickButton(dialog);
        QTRY_VERIFY2_WITH_TIMEOUT(button->isEnabled(), qPrintable(button->toolTip()), desktopWait);
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->screenPicker()->isActive(), desktopWait);
        dialog->reject();
    }));
    control(QStringLiteral("Release")); // the answer finds no dialog
    // Nothing should happen, so there is no condition to wait for; a fixed time lets the late
    // answer arrive and be handled.
    QTest::qWait(200);
    QCOMPARE(swatch()->brushColor(), before);
}

void TestPortal::aPickWhoseAnswerNeverComes_data()
{
    QTest::addColumn<bool>("portalDies"); // else its request object goes without an answer
    QTest::newRow("the portal ends during the pick") << true;
    QTest::newRow("the request is closed unanswered") << false;
}

// The control comes back for another pick in the same dialog.
void TestPortal::aPickWhoseAnswerNeverComes()
{
    QFETCH(bool, portalDies);
    // The first row kills the portal and starts it again only further down. If a check failed in
    // between, the next row would find none running.
    if (m_portal.state() == QProcess::NotRunning)
        QVERIFY(runPortal(QStringLiteral("full")));
    answer(0, {0.2, 0.4, 0.6}, true);
    const qsizetype asked = requests().size();
    QVERIFY(pick(Qt::LeftButton, [&](ColourDialogWindow *dialog) {
        QPushButton *button = pickButton(dialog);
        QTRY_VERIFY2_WITH_TIMEOUT(button->isEnabled(), qPrintable(button->toolTip()), desktopWait);
        const QColor before = dialog->currentColour();
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->screenPicker()->isActive(), desktopWait);
        // The back end has the pick: the portal has told the program its request.
        QTRY_COMPARE_WITH_TIMEOUT(requests().size(), asked + 1, desktopWait);
        // Time for a pick to end by itself, so that the end seen below comes from the kill or the
        // Close.
        QTest::qWait(100);
        QVERIFY(dialog->screenPicker()->isActive());
        if (portalDies) {
            // kill() gives the portal no chance to answer or close the request first.
            m_portal.kill();
            m_portal.waitForFinished();
        } else {
            // The newest handle belongs to the pick just made. last() needs a list that is not
            // empty.
            const QDBusReply<QStringList> handles = control(QStringLiteral("Handles"));
            const QDBusMessage close = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
                portalName, handles.value().last(), QStringLiteral("org.freedesktop.portal.Request"),
                QStringLiteral("Close")));
            QVERIFY2(close.type() == QDBusMessage::ReplyMessage, qPrintable(close.errorMessage()));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->screenPicker()->isActive(), desktopWait);
        QCOMPARE(dialog->currentColour(), before); // ended as a cancel
        if (portalDies) {
            // The dialog stays open while the portal comes back, so the button has to become
            // usable again without a new dialog.
            QVERIFY(runPortal(QStringLiteral("full")));
            QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), desktopWait);
        }
        QVERIFY(button->isEnabled());
        // Replaces the held answer with one sent at once, for the second pick.
        answer(0, {0.2, 0.4, 0.6});
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(dialog->currentColour(), QColor(0x33, 0x66, 0x99), desktopWait);
        dialog->reject();
    }));
    control(QStringLiteral("Release")); // the held answer finds no pick
}

void TestPortal::noPortalToPickWith_data()
{
    QTest::addColumn<QString>("portal");
    QTest::addColumn<QString>("why");
    QTest::newRow("portal without a screenshot back end")
        << QStringLiteral("screenshotless") << QStringLiteral("The desktop portal offers no screen colour picker");
    // The null string is empty for runPortal(), which then starts nothing.
    QTest::newRow("no portal running") << QString()
                                       << QStringLiteral("No desktop portal is running to pick a colour on the screen");
}

void TestPortal::noPortalToPickWith()
{
    QFETCH(QString, portal);
    QFETCH(QString, why);
    QVERIFY(runPortal(portal));
    const qsizetype asked = requests().size();
    QVERIFY(pick(Qt::LeftButton, [&](ColourDialogWindow *dialog) {
        QPushButton *button = pickButton(dialog);
        // The reason may appear only after the dialog has opened, hence the wait.
        QTRY_COMPARE_WITH_TIMEOUT(button->toolTip(), why, desktopWait);
        QVERIFY(!button->isEnabled());
        // Tries both ways in: the disabled button, and start() called directly, which the button's
        // state does not guard.
        QTest::mouseClick(button, Qt::LeftButton);
        dialog->screenPicker()->start();
        QVERIFY(!dialog->screenPicker()->isActive());
        dialog->reject();
    }));
    QCOMPARE(requests().size(), asked);
    // Puts back the portal that the other tests expect.
    QVERIFY(runPortal(QStringLiteral("full")));
}

QTEST_MAIN(TestPortal)
#include "tst_portal.moc"
