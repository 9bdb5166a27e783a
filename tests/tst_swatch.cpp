// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "ColourDialogWindow.h"
#include "ColourGrid.h"
#include "DesktopWait.h"
#include "FormTest.h"
#include "ScreenColourPicker.h"
#include "SysColors.h"
#include "TColorDialog.h"
#include "TEdit.h"
#include "TShape.h"
#include "Unit1.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using colordialog::ColourDialogWindow;
using colordialog::ColourGrid;

namespace {

// What system colour `index` is now: Windows' own, elsewhere the palette
// role a Qt desktop draws that part with.
QColor systemColour(int index, QPalette::ColorRole role)
{
#ifdef Q_OS_WIN
    (void)role;
    // Takes the bare index, without the high bits that mark a system colour in a swatch value. The
    // result has red in its low byte, which the macros below take apart.
    const COLORREF c = GetSysColor(index);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
#else
    (void)index;
    return QApplication::palette().color(role);
#endif
}

} // namespace

// The tests share one pattern: set the swatch, open the dialog with pick(), act on it inside the
// lambda, and read the swatch after it has closed. A failed check inside a lambda returns only
// from the lambda.
class TestSwatch : public FormTest {
    Q_OBJECT
    TShape *swatch() { return child<TShape>("Shape1"); }

    // A snapshot of the five edit fields in a fixed order, taken before and after a dialog to show
    // that it left them alone.
    QStringList fieldTexts()
    {
        QStringList texts;
        for (const char *name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"})
            texts << child<TEdit>(name)->text();
        return texts;
    }

    // Types the text as a user would, so the dialog reacts to each key. Selecting all first makes
    // the typing replace the old text instead of adding to it.
    static void setHtml(ColourDialogWindow *dialog, const QString &text)
    {
        auto *html = dialog->findChild<QLineEdit *>(QStringLiteral("html"));
        html->setFocus();
        html->selectAll();
        QTest::keyClicks(html, text);
    }

    static ColourGrid *customGrid(ColourDialogWindow *dialog)
    {
        return dialog->findChild<ColourGrid *>(QStringLiteral("customColours"));
    }

    // Renders the widget into an image without reading the screen, so windows lying over it do not
    // matter.
    static QImage image(QWidget *w) { return w->grab().toImage(); }

private slots:
    void paints_data();
    void paints();
    void systemButtonFaceIsTheWindowBackground_data();
    void systemButtonFaceIsTheWindowBackground();
    void anyButtonOpensAndCancelChangesNothing_data();
    void anyButtonOpensAndCancelChangesNothing();
    void confirmSetsTheSwatchOnly();
    void opensOnTheSwatchColour_data();
    void opensOnTheSwatchColour();
    void customColoursLiveForTheRunAndOnlyWhenConfirmed();
    void keyboardAloneCanPickAndConfirm();
    void placementModalityAndFocus();
    void screenPicking();
    void x11ReadsTheScreenItself();
};

void TestSwatch::paints_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QColor>("fill");
    QTest::newRow("black at start") << 0u << QColor(0, 0, 0);
    QTest::newRow("red is the low byte") << 0x0000FFu << QColor(255, 0, 0);
    QTest::newRow("blue is the third byte") << 0xFF0000u << QColor(0, 0, 255);
    // The low byte is red: 0x56 is red, 0x34 green and 0x12 blue.
    QTest::newRow("three bytes") << 0x123456u << QColor(0x56, 0x34, 0x12);
    // Bit 31 is clear here, so this is still a plain colour. The next row has it set, which makes
    // the low byte an index.
    QTest::newRow("bits 24-30 do not change the colour") << 0x7F123456u << QColor(0x56, 0x34, 0x12);
    QTest::newRow("system colour without a role is black") << 0x800000FFu << QColor(0, 0, 0);
}

void TestSwatch::paints()
{
    QFETCH(quint32, value);
    QFETCH(QColor, fill);
    swatch()->setBrushColor(value);
    QCOMPARE(swatch()->brushColor(), value); // all 32 bits kept
    const QImage img = image(swatch());
    // The image is measured in device pixels, so the size and the coordinates below hold for a
    // scale factor of 1.
    QCOMPARE(img.size(), QSize(65, 65));
    // Walks all four sides at once; the last row and column are 64.
    for (int i = 0; i < 65; ++i) {
        for (QPoint edge : {QPoint(i, 0), QPoint(i, 64), QPoint(0, i), QPoint(64, i)})
            QCOMPARE(img.pixelColor(edge), QColor(Qt::black));
    }
    // Three of these points touch the border from inside, at 1 or 63, which shows that the border
    // is one pixel wide.
    for (QPoint inside : {QPoint(1, 1), QPoint(32, 32), QPoint(63, 63), QPoint(1, 63)})
        QCOMPARE(img.pixelColor(inside), fill);
}

void TestSwatch::systemButtonFaceIsTheWindowBackground_data()
{
    QTest::addColumn<quint32>("value");
    // Both values have bit 31 set and index 15 in the low byte. They differ only in bits 24 to 30,
    // which must make no difference.
    QTest::newRow("FF00000F") << 0xFF00000Fu;
    QTest::newRow("8000000F") << 0x8000000Fu;
}

void TestSwatch::systemButtonFaceIsTheWindowBackground()
{
    QFETCH(quint32, value);
#ifdef Q_OS_WIN
    // Windows' own button face, the one Qt's Windows palette is made of: a
    // change of the user's theme shows at once. Changed here to a colour no
    // theme has, so a match is not luck, and put back.
    const int element = COLOR_BTNFACE;
    const COLORREF theme = GetSysColor(COLOR_BTNFACE), face = RGB(0x12, 0x9a, 0x4c);
    // This changes the colour for the whole desktop, not just this program, so it must be undone.
    QVERIFY(SetSysColors(1, &element, &face));
    // Runs however the function is left, including the early return of a failed comparison. It
    // must come after theme and element, which it uses by reference.
    const auto restore = qScopeGuard([&] { SetSysColors(1, &element, &theme); });
    swatch()->setBrushColor(value);
    QCOMPARE(image(swatch()).pixelColor(32, 32), QColor(0x12, 0x9a, 0x4c));
    return;
#endif
    // A window colour no default palette has, so a match is not luck.
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, QColor(0x12, 0x9a, 0x4c));
    // Set on the form and not on the application, so the swatch matches only if it follows the
    // palette of its own window.
    form->setPalette(palette);
    swatch()->setBrushColor(value);
    const QImage window = image(form.get());
    const QColor background = window.pixelColor(4, 4); // no control there
    // Confirms that the new palette took effect; otherwise the last comparison might only match
    // two default colours.
    QCOMPARE(background, QColor(0x12, 0x9a, 0x4c));
    QCOMPARE(image(swatch()).pixelColor(32, 32), background);
}

void TestSwatch::anyButtonOpensAndCancelChangesNothing_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("escape");
    QTest::newRow("left, Cancel button") << Qt::LeftButton << false;
    QTest::newRow("right, Escape") << Qt::RightButton << true;
    QTest::newRow("middle, Cancel button") << Qt::MiddleButton << false;
}

void TestSwatch::anyButtonOpensAndCancelChangesNothing()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, escape);
    // Differs from the colour typed into the dialog below, so a cancel that still set the swatch
    // would show.
    swatch()->setBrushColor(0x00ABCDEF);
    const QStringList texts = fieldTexts();
    const bool opened = pick(button, [&](ColourDialogWindow *dialog) {
        setHtml(dialog, "#112233");
        if (escape) {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else {
            // Finds the button by its label. text() returns a copy, so taking out the mnemonic
            // mark leaves the button's own label as it is.
            for (QPushButton *b : dialog->findChildren<QPushButton *>())
                if (b->text().remove('&') == QLatin1String("Cancel"))
                    QTest::mouseClick(b, Qt::LeftButton);
        }
        QVERIFY(!dialog->isVisible());
    });
    QVERIFY(opened);
    QCOMPARE(swatch()->brushColor(), 0x00ABCDEFu);
    QCOMPARE(fieldTexts(), texts);
}

void TestSwatch::confirmSetsTheSwatchOnly()
{
    // Changes a field from its first state, so a dialog that reset the fields would be noticed.
    child<TEdit>("Edit1")->setText("0000FF");
    const QStringList texts = fieldTexts();
    QVERIFY(pick(Qt::LeftButton, [&](ColourDialogWindow *dialog) {
        setHtml(dialog, "#112233");
        QCOMPARE(dialog->currentColour(), QColor(0x11, 0x22, 0x33));
        QTest::keyClick(dialog, Qt::Key_Return); // OK is the default button
    }));
    // #112233 with the bytes in the swatch's order, blue highest.
    QCOMPARE(swatch()->brushColor(), 0x332211u);
    QCOMPARE(fieldTexts(), texts);
}

void TestSwatch::opensOnTheSwatchColour_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QColor>("initial");
    QTest::newRow("plain colour") << 0x0000FFu << QColor(255, 0, 0);
    QTest::newRow("bits 24-30 dropped") << 0x01123456u << QColor(0x56, 0x34, 0x12);
    // The expected colour is read when the rows are built, ahead of the dialog, so it holds only
    // while the theme stays the same.
    QTest::newRow("button face as its current RGB") << 0xFF00000Fu << systemColour(15, QPalette::Window);
    QTest::newRow("highlight as its current RGB") << 0x8000000Du << systemColour(13, QPalette::Highlight);
}

void TestSwatch::opensOnTheSwatchColour()
{
    QFETCH(quint32, value);
    QFETCH(QColor, initial);
    swatch()->setBrushColor(value);
    QVERIFY(pick(Qt::LeftButton, [&](ColourDialogWindow *dialog) {
        // A palette colour may be stored in another form than RGB, and QColor compares the form as
        // well as the values.
        QCOMPARE(dialog->currentColour(), initial.toRgb());
        dialog->accept();
    }));
    // Confirmed without a change: the system colour is replaced by its RGB.
    QCOMPARE(swatch()->brushColor(), rgbToColour(initial));
}

void TestSwatch::customColoursLiveForTheRunAndOnlyWhenConfirmed()
{
    // Makes the colour current through the HTML field, then clicks the button that stores the
    // current colour in a custom slot.
    auto add = [](ColourDialogWindow *dialog, const QString &html) {
        setHtml(dialog, html);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("addCustom")), Qt::LeftButton);
    };
    const auto empty = TColorDialog::emptySlot;
    QVERIFY(pick(Qt::LeftButton, [&](ColourDialogWindow *dialog) {
        // There are 16 slots, each holding the empty marker until a colour is added.
        QCOMPARE(customGrid(dialog)->cells(), std::vector<std::uint32_t>(16, empty));
        add(dialog, "#102030");
        add(dialog, "#405060");
        dialog->accept();
    }));
    QVERIFY(pick(Qt::RightButton, [&](ColourDialogWindow *dialog) {
        const auto cells = customGrid(dialog)->cells();
        // #102030 in the swatch's byte order. The two confirmed colours fill the slots from the
        // first on.
        QCOMPARE(cells[0], 0x302010u);
        QCOMPARE(cells[1], 0x605040u);
        QCOMPARE(cells[2], empty);
        // choosing a slot makes it the one Add fills, and picks its colour
        QTest::mouseClick(customGrid(dialog), Qt::LeftButton, {}, customGrid(dialog)->cellRect(0).center());
        QCOMPARE(dialog->currentColour(), QColor(0x10, 0x20, 0x30));
        // Adding starts at the chosen slot 0, over colours confirmed earlier, so cancelling has
        // something to bring back.
        add(dialog, "#FFFFFF");
        add(dialog, "#000000");
        dialog->reject();
    }));
    QVERIFY(pick(Qt::MiddleButton, [&](ColourDialogWindow *dialog) {
        const auto cells = customGrid(dialog)->cells();
        QCOMPARE(cells[0], 0x302010u); // the cancelled opening's changes are gone
        QCOMPARE(cells[1], 0x605040u);
        dialog->reject();
    }));

    // A new run starts with every slot empty.
    form = std::make_unique<TForm1>();
    // The new form is built before the old one is destroyed. The slots checked below can be empty
    // only if they belong to the form and not to the whole program.
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get(), desktopWait));
    QVERIFY(pick(Qt::LeftButton, [&](ColourDialogWindow *dialog) {
        QCOMPARE(customGrid(dialog)->cells(), std::vector<std::uint32_t>(16, empty));
        dialog->reject();
    }));
}

void TestSwatch::keyboardAloneCanPickAndConfirm()
{
    QVERIFY(pick(Qt::LeftButton, [&](ColourDialogWindow *dialog) {
        auto *basic = dialog->findChild<ColourGrid *>(QStringLiteral("basicColours"));
        basic->setFocus();
        QTest::keyClick(basic, Qt::Key_Down); // second row, first column: pure red
        QCOMPARE(dialog->currentColour(), QColor(255, 0, 0));
        QTest::keyClick(basic, Qt::Key_A, Qt::AltModifier); // Add to Custom Colours
        // Alt+A works through the button's mnemonic, and its effect may come a little later, hence
        // the wait. Red is 0x0000FF in a slot too.
        QTRY_COMPARE_WITH_TIMEOUT(customGrid(dialog)->cells()[0], 0x0000FFu, desktopWait);
        // Sent to whatever has the focus now, so that widget must leave Return to the default
        // button. Some widget must have the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }));
    QCOMPARE(swatch()->brushColor(), 0x0000FFu);
}

void TestSwatch::placementModalityAndFocus()
{
    auto *green = child<TEdit>("Edit3");
    green->setFocus();
    // Gives Button4 something to convert: a click that got through would turn Edit5 from 0 into
    // 255.
    child<TEdit>("Edit1")->setText("0000FF");
    QVERIFY(pick(Qt::LeftButton, [&](ColourDialogWindow *dialog) {
        // The part of the screen that panels and taskbars leave free; its origin need not be 0,0.
        const QRect free = form->screen()->availableGeometry();
        const QRect frame = dialog->frameGeometry();
        // within the few pixels a window frame may shift it by
        const QPoint expected(free.left() + (free.width() - frame.width()) / 2,
                              free.top() + (free.height() - frame.height()) / 3);
        // The dialog is centred across, with a third of the spare height above it. On a free area
        // of 1280 by 1024 at 0,0, a frame of 500 by 400 belongs at 390,208. The tolerance is for
        // both offsets added together.
        QVERIFY2((frame.topLeft() - expected).manhattanLength() <= 4,
                 qPrintable(QString("at %1,%2").arg(frame.x()).arg(frame.y())));
        // the main window takes no input meanwhile: a click that goes through
        // the window system, as a user's does, is not delivered
        QVERIFY(dialog->isModal());
        // geometry() is relative to the button's parent, so this point is right only while the
        // button sits directly on the form.
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, child("Button4")->geometry().center());
        QCOMPARE(child<TEdit>("Edit5")->text(), QStringLiteral("0"));
        dialog->reject();
    }));
    // Focus returns when the window system activates the main window again, which can be after the
    // dialog has closed.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), green, desktopWait);
    // and the same click reaches it once the dialog is closed
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, child("Button4")->geometry().center());
    // Also proves that the point was right, so the 0 seen before came from the modal dialog and
    // not from a click that missed.
    QCOMPARE(child<TEdit>("Edit5")->text(), QStringLiteral("255"));
}

// Needs a desktop that lets programs read the screen (X11); run under Xvfb.
void TestSwatch::screenPicking()
{
    bool available = false;
    QVERIFY(pick(Qt::LeftButton, [&](ColourDialogWindow *dialog) {
        // Kept for after the dialog: QSKIP inside the lambda would leave only the lambda, and the
        // test would go on.
        available = dialog->screenPicker()->available();
        QCOMPARE(dialog->findChild<QPushButton *>(QStringLiteral("pickScreen"))->isEnabled(), available);
        dialog->reject();
    }));
    if (!available)
        QSKIP("this platform cannot read the screen; the button is disabled");
    QWidget target;
    target.setAutoFillBackground(true);
    QPalette p = target.palette();
    // A colour no other value in this test uses, so reading it means that the pointer's place on
    // the screen was sampled.
    p.setColor(QPalette::Window, QColor(0x3c, 0xb3, 0x71));
    target.setPalette(p);
    target.setGeometry(600, 40, 120, 120);
    target.show();
    // The window has to be on the screen before its pixels can be read.
    QVERIFY(QTest::qWaitForWindowExposed(&target, desktopWait));
    // Showing the target may have made it the active window.
    form->activateWindow();

    // The aborted pick comes first, then the kept one, each in a dialog of its own.
    for (const bool keep : {false, true}) {
        QVERIFY(pick(Qt::LeftButton, [&](ColourDialogWindow *dialog) {
            setHtml(dialog, "#010203");
            // The middle of the target. The click on the button below is an event sent to the
            // widget and leaves the real pointer here.
            QCursor::setPos(target.mapToGlobal(QPoint(60, 60)));
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pickScreen")), Qt::LeftButton);
            // follows the pointer
            QTRY_COMPARE_WITH_TIMEOUT(dialog->currentColour(), QColor(0x3c, 0xb3, 0x71), desktopWait);
            // A press ends the pick and keeps the colour. It goes to the dialog although the
            // pointer is over another window, so the position is converted to the dialog's
            // coordinates.
            if (keep)
                QTest::mousePress(dialog, Qt::LeftButton, {}, dialog->mapFromGlobal(QCursor::pos()));
            else
                QTest::keyClick(dialog, Qt::Key_Escape); // aborts the pick, not the dialog
            QVERIFY(dialog->isVisible());
            QCOMPARE(dialog->currentColour(), keep ? QColor(0x3c, 0xb3, 0x71) : QColor(1, 2, 3));
            // Both cases confirm, so the swatch shows what the dialog held after the pick: the
            // target's colour, or the #010203 typed before.
            dialog->accept();
        }));
        QCOMPARE(swatch()->brushColor(), keep ? 0x71b33cu : 0x030201u);
    }
}

// On X11 the program reads the screen itself, whatever empty variables
// (WAYLAND_DISPLAY, XDG_SESSION_TYPE) the environment holds: Qt reads an
// empty one as unset. Its run on Xvfb sets them empty.
void TestSwatch::x11ReadsTheScreenItself()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("an X11 test; tst_swatch_x11_empty_session runs it on Xvfb");
    QVERIFY(pick(Qt::LeftButton, [&](ColourDialogWindow *dialog) {
        // On failure the message gives the picker's own reason.
        QVERIFY2(dialog->screenPicker()->available(), qPrintable(dialog->screenPicker()->unavailableReason()));
        dialog->reject();
    }));
}

QTEST_MAIN(TestSwatch)
#include "tst_swatch.moc"
