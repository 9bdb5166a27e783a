// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

// Windows' own colour dialog behind the swatch, on Qt's Windows platform:
// opened over the window on the swatch colour, in its short form with no
// Help button, centred on the monitor a third of the way down, kept whole on
// it when "Define Custom Colors" widens it (a test of its own runs this at
// 144 DPI, where it grows past the screen's edge); a confirmed
// colour and its custom colours are kept, a cancelled one's are not. Driven
// through the dialog's own controls, as an assistive tool would.

#include "FormTest.h"
#include "TColorDialog.h"
#include "TShape.h"

#include <QTest>

#include <functional>

#include "SystemColourDialog.h"

using namespace systemdialog;

class TestSystemColourDialog : public FormTest {
    Q_OBJECT

    TShape *swatch() { return child<TShape>("Shape1"); }

    bool withDialog(const std::function<void(HWND)> &act)
    {
        return systemdialog::pick(swatch(), Qt::LeftButton, QPoint(20, 30), act);
    }

private slots:
    void opensOverTheWindowOnTheSwatchColour_data();
    void opensOverTheWindowOnTheSwatchColour();
    void customPartStaysOnTheWorkArea();
    void confirmedColourAndCustomColoursAreKept();
    void cancelKeepsTheSwatchAndForgetsCustomColours();
};

void TestSystemColourDialog::opensOverTheWindowOnTheSwatchColour_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QColor>("shown");
    QTest::newRow("blue, green, red bytes") << 0x00FF8000u << QColor(0x00, 0x80, 0xFF);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    QTest::newRow("button face") << 0xFF00000Fu << QColor(GetRValue(face), GetGValue(face), GetBValue(face));
}

void TestSystemColourDialog::opensOverTheWindowOnTheSwatchColour()
{
    QFETCH(quint32, value);
    QFETCH(QColor, shown);
    swatch()->setBrushColor(value);
    QVERIFY(withDialog([&](HWND dialog) {
        QCOMPARE(shownColour(dialog), shown);
        QCOMPARE(GetWindow(dialog, GW_OWNER), reinterpret_cast<HWND>(form->winId()));
        QVERIFY(!IsWindowEnabled(reinterpret_cast<HWND>(form->winId()))); // modal
        // Short form: the custom colour part is not open, its button is there.
        QVERIFY(IsWindowVisible(GetDlgItem(dialog, defineCustom)));
        QVERIFY(!IsWindowVisible(GetDlgItem(dialog, addCustom)));
        const HWND help = GetDlgItem(dialog, helpButton);
        QVERIFY(!help || !IsWindowVisible(help));
        // Centred across the monitor's free area, a third of the rest above.
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTONEAREST), &monitor);
        RECT frame;
        GetWindowRect(dialog, &frame);
        const RECT &work = monitor.rcWork;
        QVERIFY(qAbs((frame.left - work.left) - (work.right - frame.right)) <= 1);
        QVERIFY(qAbs(2 * (frame.top - work.top) - (work.bottom - frame.bottom)) <= 2);
        press(dialog, IDCANCEL);
    }));
    QCOMPARE(swatch()->brushColor(), value);
    QVERIFY(IsWindowEnabled(reinterpret_cast<HWND>(form->winId())));
}

void TestSystemColourDialog::customPartStaysOnTheWorkArea()
{
    QVERIFY(withDialog([&](HWND dialog) {
        RECT before, after;
        GetWindowRect(dialog, &before);
        press(dialog, defineCustom);
        QVERIFY(IsWindowVisible(GetDlgItem(dialog, blueField)));
        GetWindowRect(dialog, &after);
        const LONG width = after.right - after.left, height = after.bottom - after.top;
        QVERIFY(width > before.right - before.left);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTONEAREST), &monitor);
        const RECT &work = monitor.rcWork;
        const auto where = [](const RECT &r) {
            return QString("%1,%2 %3x%4").arg(r.left).arg(r.top).arg(r.right - r.left).arg(r.bottom - r.top);
        };
        QVERIFY2(after.left >= work.left && after.top >= work.top && after.right <= work.right &&
                     after.bottom <= work.bottom,
                 qPrintable(where(after) + " is not within the work area " + where(work)));
        // Moved only when it had to, and then the least.
        if (before.left + width <= work.right && before.top + height <= work.bottom) {
            QCOMPARE(after.left, before.left);
            QCOMPARE(after.top, before.top);
        } else {
            QVERIFY2(after.right == work.right || after.bottom == work.bottom, qPrintable(where(after)));
        }
        press(dialog, IDCANCEL);
    }));
}

void TestSystemColourDialog::confirmedColourAndCustomColoursAreKept()
{
    const QColor chosen(0x12, 0x34, 0x56), custom(0xAB, 0xCD, 0xEF);
    QVERIFY(withDialog([&](HWND dialog) {
        typeColour(dialog, custom);
        press(dialog, addCustom);
        typeColour(dialog, chosen);
        QCOMPARE(shownColour(dialog), chosen);
        press(dialog, IDOK);
    }));
    QCOMPARE(swatch()->brushColor(), 0x563412u);
    // Confirmed, so the custom colour is offered again.
    const auto *dialog = form->findChild<TColorDialog *>();
    QVERIFY(dialog);
    QCOMPARE(dialog->customColors()[0], 0xEFCDABu);
    QCOMPARE(dialog->customColors()[1], TColorDialog::emptySlot);
}

void TestSystemColourDialog::cancelKeepsTheSwatchAndForgetsCustomColours()
{
    swatch()->setBrushColor(0x000080u);
    QVERIFY(withDialog([&](HWND dialog) {
        typeColour(dialog, QColor(1, 2, 3));
        press(dialog, addCustom);
        press(dialog, IDCANCEL);
    }));
    QCOMPARE(swatch()->brushColor(), 0x000080u);
    const auto *dialog = form->findChild<TColorDialog *>();
    QVERIFY(dialog);
    for (const std::uint32_t slot : dialog->customColors())
        QCOMPARE(slot, TColorDialog::emptySlot);
}

QTEST_MAIN(TestSystemColourDialog)
#include "tst_systemcolourdialog.moc"
