// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

// The colour dialog's window driven as a user drives it: entry fields, the
// hue and saturation field, the keyboard, drag and drop, screen picking,
// placement, window buttons, drawing at any scale and what a screen reader
// is told. Runs offscreen and again on an X server with a window manager
// (tests/x11_run.sh), where frames, window hints and the screen exist.

#include "Announcer.h"
#include "ColourDialogWindow.h"
#include "ColourGrid.h"
#include "ColourPreview.h"
#include "DesktopWait.h"
#include "HueSaturationField.h"
#include "Language.h"
#include "ModalDialog.h"
#include "ScreenColourPicker.h"
#include "SysColors.h"
#include "TColorDialog.h"
#include "ValueStrip.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDrag>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <set>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

using namespace colordialog;

namespace {

// Drives a ColourDialogWindow with made-up mouse, key, wheel and drop events, then compares its
// colour, entry boxes and child widgets with each other. The tests share one `dialog` pointer,
// which `open` or the test itself fills and `cleanup` empties. Tests of placement and window
// buttons run a TColorDialog over an owner window through `overOwner` instead, with their checks
// in a callback while the dialog is modal. The platform is asked at run time, since frames, real
// drags and pictures of the screen need an X server.
bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }
// On X11 with a window manager, which frames the windows (x11_run.sh --no-wm runs none).
bool framed() { return onX11() && qEnvironmentVariableIsEmpty("HUEVANE_NO_WM"); }

// The accessible events the dialog sends, as an assistive tool receives them.
std::vector<std::pair<QObject *, QAccessible::Event>> accessibleEvents;
void recordAccessibleEvent(QAccessibleEvent *event) { accessibleEvents.emplace_back(event->object(), event->type()); }

#if QT_CONFIG(xcb)
// A window over the whole screen, out of the window manager's way, whose
// pixels the X server paints itself from a pixmap, so no scaling of Qt's
// comes between: columns one device pixel wide, red, green and blue, whose
// brightness steps from row to row.
class DevicePixelColumns {
public:
    static QColor colourAt(QPoint device)
    {
        static constexpr int level[] = {255, 170, 85};
        const int v = level[device.y() % 3];
        return device.x() % 3 == 0 ? QColor(v, 0, 0) : device.x() % 3 == 1 ? QColor(0, v, 0) : QColor(0, 0, v);
    }

    explicit DevicePixelColumns(xcb_connection_t *c) : m_c(c)
    {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        m_root = screen->root;
        const uint16_t w = screen->width_in_pixels, h = screen->height_in_pixels;
        m_pixmap = xcb_generate_id(c);
        xcb_create_pixmap(c, screen->root_depth, m_pixmap, m_root, w, h);
        const xcb_gcontext_t gc = xcb_generate_id(c);
        xcb_create_gc(c, gc, m_pixmap, 0, nullptr);
        const uint16_t band = 32; // rows per request, well within the request size
        std::vector<uint32_t> rows(std::size_t(w) * band);
        for (uint16_t top = 0; top < h; top = static_cast<uint16_t>(top + band)) {
            const uint16_t n = std::min<uint16_t>(band, static_cast<uint16_t>(h - top));
            for (int y = 0; y < n; ++y)
                for (int x = 0; x < w; ++x)
                    rows[std::size_t(y) * w + std::size_t(x)] = colourAt({x, top + y}).rgb() & 0xFFFFFF;
            xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_pixmap, gc, w, n, 0, static_cast<int16_t>(top), 0,
                          screen->root_depth, static_cast<uint32_t>(std::size_t(w) * n * 4),
                          reinterpret_cast<const uint8_t *>(rows.data()));
        }
        xcb_free_gc(c, gc);
        m_window = xcb_generate_id(c);
        const uint32_t values[] = {m_pixmap, 1}; // XCB_CW_BACK_PIXMAP, XCB_CW_OVERRIDE_REDIRECT
        xcb_create_window(c, XCB_COPY_FROM_PARENT, m_window, m_root, 0, 0, w, h, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(c, m_window);
        xcb_flush(c);
    }
    ~DevicePixelColumns()
    {
        xcb_destroy_window(m_c, m_window);
        xcb_free_pixmap(m_c, m_pixmap);
        xcb_flush(m_c);
    }
    DevicePixelColumns(const DevicePixelColumns &) = delete;
    DevicePixelColumns &operator=(const DevicePixelColumns &) = delete;

    // What the screen shows at a device pixel.
    QColor onScreen(QPoint device) const
    {
        const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
            xcb_get_image_reply(m_c,
                                xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, static_cast<int16_t>(device.x()),
                                              static_cast<int16_t>(device.y()), 1, 1, ~0u),
                                nullptr),
            &std::free);
        if (!image || xcb_get_image_data_length(image.get()) < 4)
            return {};
        const uint8_t *bgr = xcb_get_image_data(image.get());
        return QColor(bgr[2], bgr[1], bgr[0]);
    }

    // Puts the pointer on a device pixel, as a mouse moved there would.
    void pointTo(QPoint device) const
    {
        xcb_warp_pointer(m_c, XCB_NONE, m_root, 0, 0, 0, 0, static_cast<int16_t>(device.x()),
                         static_cast<int16_t>(device.y()));
        std::free(xcb_query_pointer_reply(m_c, xcb_query_pointer(m_c, m_root), nullptr)); // done once answered
    }

private:
    xcb_connection_t *m_c;
    xcb_window_t m_root, m_window;
    xcb_pixmap_t m_pixmap;
};
#endif

} // namespace

class TestColourDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<ColourDialogWindow> dialog;
    // Gives custom colours with every slot marked as empty. Tests that need a filled slot take
    // this result and overwrite single entries, so that whatever else turns up in a slot must have
    // come from the dialog.
    CustomColors noCustom() const
    {
        CustomColors c;
        c.fill(emptySlot);
        return c;
    }

    // A fresh dialog on `initial`, shown and active.
    void open(const QColor &initial)
    {
        dialog = std::make_unique<ColourDialogWindow>(initial, noCustom(), nullptr);
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get(), desktopWait));
    }

    // Finds a child by object name and type together, so a widget of the right name but another
    // type is not found. A miss ends the whole program through qFatal, and callers can therefore
    // use the result without a null check.
    template <typename T = QWidget> T *child(const char *name)
    {
        T *w = dialog->findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no child %s", name);
        return w;
    }
    bool overOwner(QWidget &owner, const std::function<void(ColourDialogWindow *)> &act);
    HueSaturationField *field() { return dialog->findChild<HueSaturationField *>(); }
    ValueStrip *strip() { return dialog->findChild<ValueStrip *>(); }
    ColourPreview *preview() { return dialog->findChild<ColourPreview *>(); }
    ColourGrid *basic() { return child<ColourGrid>("basicColours"); }
    ColourGrid *custom() { return child<ColourGrid>("customColours"); }
    QPushButton *button(QDialogButtonBox::StandardButton which)
    {
        return dialog->findChild<QDialogButtonBox *>()->button(which);
    }

    // Replaces a field's content the way a user does: focus, select everything, then type, so the
    // first character overwrites the selection. `w` must be a QSpinBox or a QLineEdit, as whatever
    // is not a spin box is cast to a line edit unchecked. An empty `text` sends no key at all and
    // leaves the old content selected.
    static void typeInto(QWidget *w, const QString &text)
    {
        w->setFocus();
        if (auto *box = qobject_cast<QSpinBox *>(w))
            box->selectAll();
        else
            static_cast<QLineEdit *>(w)->selectAll();
        QTest::keyClicks(w, text);
    }

    // The order is hue, saturation, value, and the lists of expected numbers in the tests are
    // written in the same order.
    QList<int> hsvBoxes()
    {
        return {child<QSpinBox>("hue")->value(), child<QSpinBox>("saturation")->value(),
                child<QSpinBox>("value")->value()};
    }

    // Where a fraction of the field's colour area is, on the field.
    QPoint inField(QPointF fraction)
    {
        const QRect f = field()->fieldRect();
        // The factor is the width less one, so that fraction 1 hits the last pixel and not the one
        // after it. In an area 360 wide, 0.5 gives qRound(179.5) = 180 pixels from the left edge
        // and 1 gives 359. Fractions below 0 or above 1 give points outside the area, which the
        // drag rows use.
        return {f.left() + qRound(fraction.x() * (f.width() - 1)), f.top() + qRound(fraction.y() * (f.height() - 1))};
    }

    // Where a fraction of the strip's rows is, on the strip.
    QPoint inStrip(qreal fraction)
    {
        const QRect s = strip()->stripRect();
        return {s.center().x(), s.top() + qRound(fraction * (s.height() - 1))};
    }

    // A drop from anywhere, as another application's drag arrives.
    static bool drop(QWidget *target, QPoint at, QMimeData *mime)
    {
        // The events go in the order of a real drag: enter, move, drop. A target that refuses one
        // of the first two gets nothing further, and the result is then false, just as for a
        // refused drop. `mime` remains the caller's and has to live until this returns.
        QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(at, Qt::CopyAction, mime, Qt::LeftButton, {});
        QApplication::sendEvent(target, &move);
        if (!move.isAccepted())
            return false;
        QDropEvent dropped(at, Qt::CopyAction, mime, Qt::LeftButton, {});
        QApplication::sendEvent(target, &dropped);
        return dropped.isAccepted();
    }

private slots:
    // Any warning fails, but the offscreen platform's notes that it has no
    // window manager (hints, raise, grabs: a popup menu asks for those).
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support )"))); }
    void cleanup() { dialog.reset(); }

    void hsvEntryIsTheUsersOwn_data();
    void hsvEntryIsTheUsersOwn();
    void fieldFollowsThePointer_data();
    void fieldFollowsThePointer();
    void stripFollowsThePointer_data();
    void stripFollowsThePointer();
    void stripFadesFromTheColourToBlack_data();
    void stripFadesFromTheColourToBlack();
    void fieldAndStripKeysAtValueZero();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void htmlField_data();
    void htmlField();
    void gridCellsDrawnWhole_data();
    void gridCellsDrawnWhole();
    void gridClickChoosesTheNearerCell_data();
    void gridClickChoosesTheNearerCell();
    void pasteAndDropTakeTheFirstLineTrimmed_data();
    void pasteAndDropTakeTheFirstLineTrimmed();
    void htmlDropReportsOnlyWhatItTakes_data();
    void htmlDropReportsOnlyWhatItTakes();
    void basicCellUnmarkedWhenTheColourChangesElsewhere_data();
    void basicCellUnmarkedWhenTheColourChangesElsewhere();
    void crossAndArrowWholeAtTheEdges_data();
    void crossAndArrowWholeAtTheEdges();
    void dropsFromOtherApplications_data();
    void dropsFromOtherApplications();
    void dragACellOrThePreviewToACustomSlot_data();
    void dragACellOrThePreviewToACustomSlot();
    void dragsBetweenPrograms_data();
    void dragsBetweenPrograms();
    void mnemonicsOnEveryControlNoneTwice();
    void textsWholeAndApartOnAScreen();
    void accessibleNamesValuesAndAnnouncements();
    void accessibleValueHeldToItsRange_data();
    void accessibleValueHeldToItsRange();
    void aSettledColourIsAnnouncedOnce();
    void noMinimiseOrMaximiseButton();
    void placedByItsFrame();
    void wholeOnScreensSmallerThanItself();
    void screenPickSaysWhatToDo();
    void screenPickTakesTheDevicePixelUnderThePointer_data();
    void screenPickTakesTheDevicePixelUnderThePointer();
    void drawnAtTheDevicePixelRatio();
    void emptySlotShowsInEveryPalette_data();
    void emptySlotShowsInEveryPalette();
};

// ---- HSV entry ---------------------------------------------------------------

void TestColourDialog::hsvEntryIsTheUsersOwn_data()
{
    QTest::addColumn<QColor>("initial");
    // "<box> <number>" typed, "wheel <box>", or "key field|strip <key>" pressed
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QList<int>>("hsv");
    const QColor black(0, 0, 0), white(255, 255, 255);
    QTest::newRow("from black: hue, saturation, value")
        << black << QStringList{"hue 200", "saturation 200", "value 200"} << QColor::fromHsv(200, 200, 200).toRgb()
        << QList<int>{200, 200, 200};
    QTest::newRow("from black: saturation first") << black << QStringList{"saturation 90", "hue 45", "value 255"}
                                                  << QColor::fromHsv(45, 90, 255).toRgb() << QList<int>{45, 90, 255};
    QTest::newRow("from white: hue kept while saturation is 0")
        << white << QStringList{"hue 120", "saturation 255"} << QColor::fromHsv(120, 255, 255).toRgb()
        << QList<int>{120, 255, 255};
    QTest::newRow("wheel on saturation at value 0")
        << black << QStringList{"hue 10", "wheel saturation", "wheel saturation", "value 100"}
        << QColor::fromHsv(10, 2, 100).toRgb() << QList<int>{10, 2, 100};
    QTest::newRow("red recomputes hue and saturation")
        << black << QStringList{"hue 200", "saturation 200", "red 255"} << QColor(255, 0, 0) << QList<int>{0, 255, 255};
    QTest::newRow("HTML recomputes them, black keeps the hue")
        << QColor(0x20, 0x40, 0x80) << QStringList{"html #000000"} << black << QList<int>{220, 0, 0};
    // The field's and the strip's keys stop at the ends: a step past one stays there.
    const auto keys = [&](const char *name, QList<int> start, QStringList presses, QList<int> hsv) {
        QStringList steps{QString("hue %1").arg(start[0]), QString("saturation %1").arg(start[1]),
                          QString("value %1").arg(start[2])};
        for (const QString &press : presses)
            steps << "key " + press;
        QTest::newRow(name) << black << steps << QColor::fromHsv(hsv[0], hsv[1], hsv[2]).toRgb() << hsv;
    };
    keys("field: Left stops at hue 0", {2, 100, 200}, {"field Left", "field Left", "field Left"}, {0, 100, 200});
    keys("field: Shift+Left stops at hue 0", {5, 100, 200}, {"field Shift+Left"}, {0, 100, 200});
    keys("field: Right stops at hue 359", {358, 100, 200}, {"field Right", "field Right"}, {359, 100, 200});
    keys("field: Up stops at saturation 255", {40, 254, 200}, {"field Up", "field Up"}, {40, 255, 200});
    keys("field: Shift+Up stops at saturation 255", {40, 250, 200}, {"field Shift+Up"}, {40, 255, 200});
    keys("field: Down stops at saturation 0", {40, 1, 200}, {"field Down", "field Down"}, {40, 0, 200});
    keys("strip: Up stops at value 255", {40, 100, 254}, {"strip Up", "strip Up"}, {40, 100, 255});
    keys("strip: Page Up stops at value 255", {40, 100, 250}, {"strip PgUp"}, {40, 100, 255});
    keys("strip: Down stops at value 0", {40, 100, 1}, {"strip Down", "strip Down"}, {40, 100, 0});
}

void TestColourDialog::hsvEntryIsTheUsersOwn()
{
    QFETCH(QColor, initial);
    QFETCH(QStringList, steps);
    QFETCH(QColor, colour);
    QFETCH(QList<int>, hsv);
    open(initial);
    for (const QString &step : steps) {
        const QStringList words = step.split(' ');
        if (words[0] == QLatin1String("wheel")) {
            auto *box = child<QSpinBox>(qPrintable(words[1]));
            box->setFocus();
            const QPoint at = box->rect().center();
            QWheelEvent wheel(at, box->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
            QApplication::sendEvent(box, &wheel);
        } else if (words[0] == QLatin1String("key")) {
            QWidget *target = words[1] == QLatin1String("field") ? static_cast<QWidget *>(field()) : strip();
            const QKeyCombination key = QKeySequence::fromString(words[2], QKeySequence::PortableText)[0];
            target->setFocus();
            QTest::keyClick(target, key.key(), key.keyboardModifiers());
        } else {
            typeInto(child(qPrintable(words[0])), words[1]);
        }
    }
    QCOMPARE(dialog->currentColour(), colour);
    QCOMPARE(hsvBoxes(), hsv);
    QCOMPARE(field()->hue(), hsv[0]);
    QCOMPARE(field()->saturation(), hsv[1]);
    QCOMPARE(strip()->value(), hsv[2]);
}

// ---- The hue and saturation field --------------------------------------------

void TestColourDialog::fieldFollowsThePointer_data()
{
    QTest::addColumn<QColor>("initial");
    QTest::addColumn<QPointF>("press");  // fractions of the colour area
    QTest::addColumn<QPointF>("dragTo"); // (-9, -9): no drag
    QTest::addColumn<int>("hue");
    QTest::addColumn<int>("saturation");
    QTest::addColumn<int>("within"); // the rounding of one pixel, or none: exact at any size
    const QColor black(0, 0, 0), grey(128, 128, 128), blue(0, 0, 255);
    const QPointF none(-9, -9);
    QTest::newRow("black: middle") << black << QPointF(0.5, 0.5) << none << 180 << 128 << 2;
    QTest::newRow("black: bottom row") << black << QPointF(0.3, 1) << none << 108 << 0 << 2;
    QTest::newRow("grey: bottom row") << grey << QPointF(0.7, 1) << none << 251 << 0 << 2;
    QTest::newRow("grey: right edge") << grey << QPointF(1, 0.25) << none << 359 << 191 << 2;
    QTest::newRow("blue: top-left corner") << blue << QPointF(0, 0) << none << 0 << 255 << 2;
    QTest::newRow("black: dragged below") << black << QPointF(0.6, 0.5) << QPointF(0.6, 1.5) << 215 << 0 << 2;
    QTest::newRow("blue: dragged below") << blue << QPointF(0.2, 0.2) << QPointF(0.4, 3) << 144 << 0 << 2;
    QTest::newRow("grey: dragged above and left") << grey << QPointF(0.5, 0.5) << QPointF(-0.3, -0.2) << 0 << 255 << 2;
    QTest::newRow("black: dragged right") << black << QPointF(0.5, 0.5) << QPointF(1.4, 0.25) << 359 << 191 << 2;
    // At any size of the field: the middle row (of an even number, the lower
    // of the two) is drawn and picked as saturation 127, the last column as hue 359.
    QTest::newRow("black: middle row, right edge") << black << QPointF(1, 0.5) << none << 359 << 127 << 0;
    QTest::newRow("black: middle row, left edge") << black << QPointF(0, 0.5) << none << 0 << 127 << 0;
}

void TestColourDialog::fieldFollowsThePointer()
{
    QFETCH(QColor, initial);
    QFETCH(QPointF, press);
    QFETCH(QPointF, dragTo);
    QFETCH(int, hue);
    QFETCH(int, saturation);
    QFETCH(int, within);
    open(initial);
    const int value = hsvBoxes()[2];
    QTest::mousePress(field(), Qt::LeftButton, {}, inField(press));
    if (dragTo.x() > -9)
        QTest::mouseMove(field(), inField(dragTo));
    QTest::mouseRelease(field(), Qt::LeftButton, {}, inField(dragTo.x() > -9 ? dragTo : press));
    QVERIFY2(qAbs(field()->hue() - hue) <= within, qPrintable(QString::number(field()->hue())));
    QVERIFY2(qAbs(field()->saturation() - saturation) <= within, qPrintable(QString::number(field()->saturation())));
    QCOMPARE(hsvBoxes(), (QList<int>{field()->hue(), field()->saturation(), value}));
    QCOMPARE(dialog->currentColour(), QColor::fromHsv(field()->hue(), field()->saturation(), value).toRgb());
}

// ---- The value strip ------------------------------------------------------------

void TestColourDialog::stripFollowsThePointer_data()
{
    QTest::addColumn<qreal>("press");  // a fraction of the strip's rows
    QTest::addColumn<qreal>("dragTo"); // -9: no drag
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("within"); // the rounding of one pixel, or none: exact at any size
    QTest::newRow("top row") << 0.0 << -9.0 << 255 << 0;
    QTest::newRow("bottom row") << 1.0 << -9.0 << 0 << 0;
    QTest::newRow("middle row (the lower of two)") << 0.5 << -9.0 << 127 << 0;
    QTest::newRow("a quarter down") << 0.25 << -9.0 << 191 << 2;
    QTest::newRow("in the room above the strip") << -0.02 << -9.0 << 255 << 0;
    QTest::newRow("in the room below the strip") << 1.02 << -9.0 << 0 << 0;
    QTest::newRow("dragged above") << 0.5 << -0.5 << 255 << 0;
    QTest::newRow("dragged below") << 0.5 << 1.5 << 0 << 0;
}

void TestColourDialog::stripFollowsThePointer()
{
    QFETCH(qreal, press);
    QFETCH(qreal, dragTo);
    QFETCH(int, value);
    QFETCH(int, within);
    open(QColor(0x30, 0x60, 0x90));
    const QList<int> hsv = hsvBoxes();
    QTest::mousePress(strip(), Qt::LeftButton, {}, inStrip(press));
    if (dragTo > -9)
        QTest::mouseMove(strip(), inStrip(dragTo));
    QTest::mouseRelease(strip(), Qt::LeftButton, {}, inStrip(dragTo > -9 ? dragTo : press));
    QVERIFY2(qAbs(strip()->value() - value) <= within, qPrintable(QString::number(strip()->value())));
    QCOMPARE(hsvBoxes(), (QList<int>{hsv[0], hsv[1], strip()->value()}));
    QCOMPARE(dialog->currentColour(), QColor::fromHsv(hsv[0], hsv[1], strip()->value()).toRgb());
}

void TestColourDialog::stripFadesFromTheColourToBlack_data()
{
    QTest::addColumn<QColor>("initial");
    QTest::newRow("a dark orange: from full orange") << QColor::fromHsv(30, 255, 100).toRgb();
    QTest::newRow("a pale blue") << QColor::fromHsv(210, 60, 230).toRgb();
    QTest::newRow("black: from white") << QColor(0, 0, 0);
}

// The strip shows the colour's hue and saturation from full value at the
// top row to black at the bottom, whatever the value is now.
void TestColourDialog::stripFadesFromTheColourToBlack()
{
    QFETCH(QColor, initial);
    open(initial);
    const QList<int> hsv = hsvBoxes();
    const QColor top = QColor::fromHsv(hsv[0], hsv[1], 255);
    const QImage shot = strip()->grab().toImage();
    const qreal dpr = shot.devicePixelRatio();
    const QRect s = strip()->stripRect();
    const int x = qFloor((s.center().x() + 0.5) * dpr);
    QStringList wrong;
    // each device row inside the strip, leaving one at each end to its edge
    for (int y = qCeil(s.top() * dpr) + 1; y < qFloor((s.bottom() + 1) * dpr) - 1; ++y) {
        const qreal t = std::clamp(((y + 0.5) / dpr - s.top()) / (s.height() - 1), 0.0, 1.0);
        const QColor want(qRound(top.red() * (1 - t)), qRound(top.green() * (1 - t)), qRound(top.blue() * (1 - t)));
        const QColor got = shot.pixelColor(x, y);
        if (qAbs(got.red() - want.red()) > 3 || qAbs(got.green() - want.green()) > 3 ||
            qAbs(got.blue() - want.blue()) > 3)
            wrong << QString("row %1: %2, not %3").arg(y).arg(got.name(), want.name());
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 5).join("; ")));
}

// Goes through keyboard steps while the colour is black, where the RGB colour shows none of them.
// Hue and saturation are set first with the value at 0, then the value is raised, and the numbers
// set earlier must come out in the colour.
void TestColourDialog::fieldAndStripKeysAtValueZero()
{
    open(QColor(0, 0, 0));
    field()->setFocus();
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(field(), Qt::Key_Right);
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(field(), Qt::Key_Up);
    // An arrow key moves by one, so five to the right and seven up from hue 0 and saturation 0
    // give 5 and 7. The value, and with it the black colour, does not change.
    QCOMPARE(hsvBoxes(), (QList<int>{5, 7, 0}));
    QCOMPARE(dialog->currentColour(), QColor(0, 0, 0));
    strip()->setFocus();
    // Page Up raises the value by 16, from 0 to 16, and the colour takes on the hue 5 and
    // saturation 7 set before.
    QTest::keyClick(strip(), Qt::Key_PageUp);
    QCOMPARE(hsvBoxes(), (QList<int>{5, 7, 16}));
    QCOMPARE(dialog->currentColour(), QColor::fromHsv(5, 7, 16).toRgb());
    field()->setFocus();
    // Shift makes the arrow's step ten, so the hue goes from 5 to 15.
    QTest::keyClick(field(), Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(hsvBoxes(), (QList<int>{15, 7, 16}));
}

// ---- Enter --------------------------------------------------------------------

void TestColourDialog::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("outcome");
    // The main Return key and the keypad's Enter have different key codes, so every row is made
    // once for each of them.
    for (const auto &[key, keyName] :
         {std::pair{int(Qt::Key_Return), "Return"}, {int(Qt::Key_Enter), "keypad Enter"}}) {
        // addRow builds the row's name from its format, for example "Return on addCustom", so a
        // failure names both the key and the widget.
        const auto row = [&](const char *focus, const char *outcome) {
            QTest::addRow("%s on %s", keyName, focus) << focus << key << outcome;
        };
        // A focused button acts for itself, and Cancel therefore rejects. In the rows whose focus
        // is on a box, a grid or the field, Enter accepts the dialog.
        row("addCustom", "adds a custom colour");
        row("pickScreen", "starts a pick");
        row("ok", "accepts");
        row("cancel", "rejects");
        row("hue", "accepts");
        row("html", "accepts");
        row("basicColours", "accepts");
        row("hueSaturation", "accepts");
    }
}

void TestColourDialog::enterPressesTheFocusedButton()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, outcome);
    open(QColor(0x12, 0x34, 0x56));
    // The two dialog buttons are reached through their button box and the field through its type.
    // The other names in the table are object names, which `child` looks up.
    QWidget *target = focus == "ok" ? button(QDialogButtonBox::Ok)
        : focus == "cancel"         ? button(QDialogButtonBox::Cancel)
        : focus == "hueSaturation"  ? field()
                                    : child(qPrintable(focus));
    // The button for picking from the screen may be disabled on a desktop that offers no such
    // thing. A disabled widget cannot take the focus, so the row is skipped before focus is set.
    if (!target->isEnabled())
        QSKIP("this desktop cannot pick from the screen");
    target->setFocus(Qt::TabFocusReason);
    // keyClick sends the key to the widget it is given, focused or not. Without this check the row
    // could pass with the focus elsewhere.
    QCOMPARE(QApplication::focusWidget(), target);
    // Qt reports the keypad's Enter with the keypad modifier set, and the made-up key press does
    // the same, in case the handler looks at modifiers.
    const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(target, Qt::Key(key), keypad);
    // A closed dialog leaves nothing more to look at, so these rows end here. In the remaining
    // outcomes the button has done its work and the dialog must still be open.
    if (outcome == "accepts" || outcome == "rejects") {
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), outcome == "accepts" ? int(QDialog::Accepted) : int(QDialog::Rejected));
        return;
    }
    QVERIFY(dialog->isVisible());
    if (outcome == "adds a custom colour") {
        // A custom colour is stored with red in the lowest byte: red 0x12, green 0x34 and blue
        // 0x56 make 0x563412. The first empty slot, number 0, receives it.
        QCOMPARE(custom()->cells()[0], 0x563412u);
    } else {
        QVERIFY(dialog->screenPicker()->isActive());
        // While a pick is running, Escape ends the pick and not the dialog. The checks after it
        // hold both halves of that: the picker is idle, the dialog is still open and its colour is
        // the one it started with.
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        QVERIFY(!dialog->screenPicker()->isActive());
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->currentColour(), QColor(0x12, 0x34, 0x56));
    }
}

// ---- The HTML field --------------------------------------------------------------

void TestColourDialog::htmlField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enter"); // leave the field with Enter, else with Tab
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("open");
    const QColor before(0x40, 0x50, 0x60), taken(0x1A, 0x2B, 0x3C), shorthand(0xAA, 0xBB, 0xCC);
    QTest::newRow("#RRGGBB") << "#1A2B3C" << false << taken << "#1A2B3C" << true;
    QTest::newRow("rrggbb without #, lower case") << "1a2b3c" << false << taken << "#1A2B3C" << true;
    // The short form doubles each digit, so `#abc` means AA, BB, CC. The field is then expected to
    // show the long form in upper case.
    QTest::newRow("#rgb shorthand") << "#abc" << false << shorthand << "#AABBCC" << true;
    QTest::newRow("RGB shorthand without #") << "ABC" << false << shorthand << "#AABBCC" << true;
    QTest::newRow("#RgB shorthand, Enter accepts") << "#aBc" << true << shorthand << "#AABBCC" << false;
    QTest::newRow("#RRGGBB, Enter accepts") << "#1A2B3C" << true << taken << "#1A2B3C" << false;
    // Text that is no colour changes nothing: the colour stays as it was, and the field goes back
    // to showing it.
    QTest::newRow("five digits rejected") << "#12345" << false << before << "#405060" << true;
    // Enter on a valid text accepts the dialog, but on a rejected one it only puts the old text
    // back. The dialog has to stay open, so that the user does not accept a colour other than the
    // one typed.
    QTest::newRow("five digits rejected, Enter restores") << "#12345" << true << before << "#405060" << true;
    QTest::newRow("# alone rejected") << "#" << false << before << "#405060" << true;
    // `r` is not a hexadecimal digit and never gets into the field. What remains is `ed`, whose
    // two digits form neither the short nor the long notation.
    QTest::newRow("red typed leaves ed, rejected") << "red" << false << before << "#405060" << true;
    QTest::newRow("four digits rejected, Enter restores") << "1234" << true << before << "#405060" << true;
    QTest::newRow("emptied, restored") << "" << false << before << "#405060" << true;
}

void TestColourDialog::htmlField()
{
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    QFETCH(QColor, colour);
    QFETCH(QString, shown);
    QFETCH(bool, open);
    // The data column `open` is a local variable here and hides the method of that name, hence the
    // call through `this`.
    this->open(QColor(0x40, 0x50, 0x60));
    auto *html = child<QLineEdit>("html");
    typeInto(html, typed);
    // With no characters to type, `typeInto` only selects the old text, so one Delete is needed to
    // empty the field.
    if (typed.isEmpty())
        QTest::keyClick(html, Qt::Key_Delete);
    if (enter)
        QTest::keyClick(html, Qt::Key_Return);
    else
        QTest::keyClick(html, Qt::Key_Tab);
    QCOMPARE(dialog->isVisible(), open);
    QCOMPARE(dialog->currentColour(), colour);
    QCOMPARE(html->text(), shown);
    // Tab must move the focus on even when the text was rejected. After Enter the focus is not
    // checked.
    if (open && !enter)
        QVERIFY(!html->hasFocus());
}

// ---- The colour grids ----------------------------------------------------------------

void TestColourDialog::gridCellsDrawnWhole_data()
{
    QTest::addColumn<QString>("grid");
    QTest::newRow("basic colours") << "basic";
    QTest::newRow("custom colours, every other one empty") << "custom";
}

// Every cell, the last row's too: its colour inside a frame of one pixel,
// all of it within the grid. An empty slot's hatching is not looked at.
void TestColourDialog::gridCellsDrawnWhole()
{
    QFETCH(QString, grid);
    CustomColors initialSlots = noCustom();
    for (std::size_t i = 0; i < initialSlots.size(); i += 2)
        initialSlots[i] = 0x102030u + 0x0C0A08u * static_cast<std::uint32_t>(i);
    dialog = std::make_unique<ColourDialogWindow>(QColor(1, 2, 3), initialSlots, nullptr);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get(), desktopWait));
    ColourGrid *g = grid == "basic" ? basic() : custom();
    const QImage shot = g->grab().toImage();
    const qreal dpr = shot.devicePixelRatio();
    const QRgb frame = g->palette().color(QPalette::Dark).rgb();
    // the device pixel at the middle of a logical one
    const auto at = [&](int x, int y) { return shot.pixel(qFloor((x + 0.5) * dpr), qFloor((y + 0.5) * dpr)); };
    QStringList wrong;
    for (int i = 0; i < g->count(); ++i) {
        const QRect r = g->cellRect(i);
        if (!g->rect().contains(r)) {
            wrong << QString("cell %1 at %2,%3 %4x%5 is cut off")
                         .arg(i)
                         .arg(r.x())
                         .arg(r.y())
                         .arg(r.width())
                         .arg(r.height());
            continue;
        }
        const std::uint32_t value = g->cells()[static_cast<std::size_t>(i)];
        const QRect inside = r.adjusted(1, 1, -1, -1);
        int off = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (!inside.contains(x, y))
                    off += at(x, y) != frame;
                else if (value != emptySlot)
                    off += at(x, y) != ColourGrid::colourOf(value).rgb();
        if (off)
            wrong << QString("cell %1: %2 pixels wrong").arg(i).arg(off);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
}

void TestColourDialog::gridClickChoosesTheNearerCell_data()
{
    QTest::addColumn<int>("cell");        // of the basic colours, pressed on or
    QTest::addColumn<QPoint>("beside");   // beside its edges by this much (x < 0: left, > 0: right; 0: its middle)
    QTest::addColumn<QString>("release"); // "there", "left of the grid", "below the grid", "on the next cell"
    QTest::addColumn<int>("chosen");      // -1: none
    // Cells 24 x 20 with 4 pixels between them: 2 on each side are the cell's.
    QTest::newRow("middle of a cell") << 8 << QPoint(0, 0) << "there" << 8;
    QTest::newRow("gap, 1 right: this cell") << 8 << QPoint(1, 0) << "there" << 8;
    QTest::newRow("gap, 2 right: this cell") << 8 << QPoint(2, 0) << "there" << 8;
    QTest::newRow("gap, 3 right: the next cell") << 8 << QPoint(3, 0) << "there" << 9;
    QTest::newRow("gap, 2 left: this cell") << 9 << QPoint(-2, 0) << "there" << 9;
    QTest::newRow("gap, 2 below: this cell") << 8 << QPoint(0, 2) << "there" << 8;
    QTest::newRow("gap, 3 below: the cell below") << 8 << QPoint(0, 3) << "there" << 16;
    QTest::newRow("gap corner, nearer the cell diagonally") << 8 << QPoint(3, 3) << "there" << 17;
    QTest::newRow("margin left of the first column") << 8 << QPoint(-2, 0) << "there" << 8;
    QTest::newRow("margin below the last row") << 47 << QPoint(0, 2) << "there" << 47;
    QTest::newRow("pressed on a cell, released left of the grid") << 8 << QPoint(0, 0) << "left of the grid" << -1;
    QTest::newRow("pressed on the last row, released below the grid") << 44 << QPoint(0, 0) << "below the grid" << -1;
    QTest::newRow("pressed on a cell, released on the next") << 8 << QPoint(0, 0) << "on the next cell" << -1;
}

void TestColourDialog::gridClickChoosesTheNearerCell()
{
    QFETCH(int, cell);
    QFETCH(QPoint, beside);
    QFETCH(QString, release);
    QFETCH(int, chosen);
    open(QColor(1, 2, 3));
    const QRect r = basic()->cellRect(cell);
    const auto along = [](int offset, int first, int last, int middle) {
        return offset < 0 ? first + offset : offset > 0 ? last + offset : middle;
    };
    const QPoint press(along(beside.x(), r.left(), r.right(), r.center().x()),
                       along(beside.y(), r.top(), r.bottom(), r.center().y()));
    const QPoint up = release == "left of the grid" ? QPoint(-3, press.y())
        : release == "below the grid"               ? QPoint(press.x(), basic()->height() + 2)
        : release == "on the next cell"             ? basic()->cellRect(cell + 1).center()
                                                    : press;
    QTest::mousePress(basic(), Qt::LeftButton, {}, press);
    QTest::mouseRelease(basic(), Qt::LeftButton, {}, up);
    QCOMPARE(basic()->selected(), chosen);
    QCOMPARE(dialog->currentColour(),
             chosen < 0 ? QColor(1, 2, 3) : ColourGrid::colourOf(basic()->cells()[static_cast<std::size_t>(chosen)]));
}

// ---- Pasting and dropping ----------------------------------------------------------

// A colour copied with its line end, or with blanks around it, goes in as
// the colour, into the HTML field and the number boxes alike, by every way
// of pasting and by a drop: the first line, blanks around it trimmed. (The
// boxes take no drops.)
void TestColourDialog::pasteAndDropTakeTheFirstLineTrimmed_data()
{
    QTest::addColumn<QString>("field"); // "html", or a box's name
    QTest::addColumn<QString>("path");  // Ctrl+V, Shift+Insert, menu, middle click, drop
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("shown"); // the field's text once it is left
    const QColor orange(0xFF, 0x80, 0x00), red(200, 0, 0);
    const auto html = [&](const char *name, const char *path, const char *text) {
        QTest::newRow(name) << "html" << path << text << orange << "#FF8000";
    };
    const auto box = [&](const char *name, const char *path, const char *text) {
        QTest::newRow(name) << "red" << path << text << red << "200";
    };
    html("HTML, Ctrl+V: FF8000 and a line end", "Ctrl+V", "FF8000\n");
    html("HTML, Ctrl+V: ff8000 and CR LF", "Ctrl+V", "ff8000\r\n");
    html("HTML, Ctrl+V: a blank, then #FF8000", "Ctrl+V", " #FF8000");
    html("HTML, Ctrl+V: ff8000 and a blank", "Ctrl+V", "ff8000 ");
    html("HTML, Shift+Insert: two lines, the first taken", "Shift+Insert", "ff8000\n000000\n");
    html("HTML, context menu's Paste: ff8000 and CR LF", "menu", "ff8000\r\n");
    html("HTML, middle click on X11: FF8000 and a line end", "middle click", "FF8000\n");
    html("HTML, drop: blanks, #FF8000, a line end", "drop", "\t #FF8000 \n");
    box("red box, Ctrl+V: 200 and a line end", "Ctrl+V", "200\n");
    box("red box, Ctrl+V: 200, CR LF and a second line", "Ctrl+V", "200\r\n17");
    box("red box, context menu's Paste: blanks around 200", "menu", " 200 ");
    box("red box, middle click on X11: 200, a line end and a second line", "middle click", "200\n17");
}

void TestColourDialog::pasteAndDropTakeTheFirstLineTrimmed()
{
    QFETCH(QString, field);
    QFETCH(QString, path);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QFETCH(QString, shown);
    QClipboard *clipboard = QApplication::clipboard();
    if (path == "middle click" && !clipboard->supportsSelection())
        QSKIP("no selection clipboard on this platform; the run on X11 has one");
    open(QColor(0, 0, 0));
    QWidget *target = child(qPrintable(field));
    // what takes the text: the field itself, or the box's line edit
    auto *edit =
        qobject_cast<QLineEdit *>(target) ? static_cast<QLineEdit *>(target) : target->findChild<QLineEdit *>();
    QVERIFY(edit);
    target->setFocus();
    edit->selectAll(); // as the focus arriving by Tab leaves it
    if (path == "middle click" || path == "drop")
        QTest::keyClick(target, Qt::Key_Delete); // these insert where the pointer is
    if (path == "Ctrl+V") {
        clipboard->setText(text);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    } else if (path == "Shift+Insert") {
        clipboard->setText(text);
        QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (path == "menu") {
        clipboard->setText(text);
        // the box opens its menu modally, so the Paste is chosen once it is up
        bool chosen = false;
        QTimer::singleShot(0, this, [&chosen] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction *action : menu->actions())
                if (action->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste")) {
                    action->trigger();
                    chosen = true;
                }
            menu->close();
        });
        const QPoint at = edit->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
        QApplication::sendEvent(edit, &event);
        QTRY_VERIFY_WITH_TIMEOUT(chosen, desktopWait);
    } else if (path == "middle click") {
        clipboard->setText(text, QClipboard::Selection);
        QTest::mouseClick(edit, Qt::MiddleButton);
    } else {
        auto *mime = new QMimeData; // the drop's, as a drag owns its data
        mime->setText(text);
        const std::unique_ptr<QMimeData> owned(mime);
        QVERIFY(drop(edit, edit->rect().center(), mime));
    }
    QCOMPARE(dialog->currentColour(), colour);
    QTest::keyClick(target, Qt::Key_Tab);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(dialog->currentColour(), colour);
}

void TestColourDialog::htmlDropReportsOnlyWhatItTakes_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<Qt::DropAction>("action"); // what the source is told
    QTest::addColumn<QString>("after");
    QTest::newRow("a colour as it reads: a move") << ""
                                                  << "#FF8000" << Qt::MoveAction << "#FF8000";
    QTest::newRow("a colour and its line end: a copy") << ""
                                                       << "#FF8000\n"
                                                       << Qt::CopyAction << "#FF8000";
    QTest::newRow("a word the field refuses: refused") << ""
                                                       << "hello" << Qt::IgnoreAction << "";
    QTest::newRow("onto a full field: refused") << "#000000"
                                                << "FF8000" << Qt::IgnoreAction << "#000000";
    QTest::newRow("more digits than fit: a copy of those that do") << "#12"
                                                                   << "3456789" << Qt::CopyAction << "#123456";
}

// A move-drag from another program: the field tells the source what it
// took, as the source deletes what it is told was moved.
void TestColourDialog::htmlDropReportsOnlyWhatItTakes()
{
    QFETCH(QString, before);
    QFETCH(QString, dragged);
    QFETCH(Qt::DropAction, action);
    QFETCH(QString, after);
    open(QColor(0, 0, 0));
    auto *html = child<QLineEdit>("html");
    html->setText(before);
    QMimeData mime;
    mime.setText(dragged);
    const QPoint at(html->width() - 3, html->height() / 2); // after the text
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    const Qt::KeyboardModifiers proposeMove = Qt::ShiftModifier; // as a text editor's drag does
    QDragEnterEvent enter(at, offered, &mime, Qt::LeftButton, proposeMove);
    QApplication::sendEvent(html, &enter);
    QDragMoveEvent move(at, offered, &mime, Qt::LeftButton, proposeMove);
    QCOMPARE(move.proposedAction(), Qt::MoveAction);
    QApplication::sendEvent(html, &move);
    QCOMPARE(move.isAccepted(), action != Qt::IgnoreAction); // the pointer shows it before the release
    if (move.isAccepted()) {
        QDropEvent drop(at, offered, &mime, Qt::LeftButton, proposeMove);
        QApplication::sendEvent(html, &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(drop.dropAction(), action);
    }
    QCOMPARE(html->text(), after);
}

// ---- Basic colour marks ------------------------------------------------------------

void TestColourDialog::basicCellUnmarkedWhenTheColourChangesElsewhere_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("marked");
    QTest::newRow("HTML text") << "html #102030" << false;
    // The mark goes by the colour and not by the way it was entered: typing the colour that is
    // already chosen leaves its cell marked.
    QTest::newRow("the same colour as HTML text") << "html #FF0000" << true;
    QTest::newRow("hue box") << "hue 100" << false;
    QTest::newRow("green box") << "green 7" << false;
    QTest::newRow("click in the field") << "field" << false;
    QTest::newRow("value strip") << "strip" << false;
    QTest::newRow("custom slot") << "custom" << false;
}

void TestColourDialog::basicCellUnmarkedWhenTheColourChangesElsewhere()
{
    QFETCH(QString, how);
    QFETCH(bool, marked);
    CustomColors initialSlots = noCustom();
    initialSlots[0] = 0x00FF00; // green
    dialog = std::make_unique<ColourDialogWindow>(QColor(1, 2, 3), initialSlots, nullptr);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get(), desktopWait));
    QTest::mouseClick(basic(), Qt::LeftButton, {}, basic()->cellRect(8).center());
    QCOMPARE(dialog->currentColour(), QColor(255, 0, 0));
    QCOMPARE(basic()->selected(), 8);
    const QStringList words = how.split(' ');
    if (how == "field")
        QTest::mouseClick(field(), Qt::LeftButton, {}, inField({0.5, 0.5}));
    else if (how == "strip")
        QTest::mouseClick(strip(), Qt::LeftButton, {}, strip()->rect().center());
    else if (how == "custom")
        QTest::mouseClick(custom(), Qt::LeftButton, {}, custom()->cellRect(0).center());
    else
        typeInto(child(qPrintable(words[0])), words[1]);
    QVERIFY(dialog->currentColour() != QColor(255, 0, 0) || marked);
    QCOMPARE(basic()->selected(), marked ? 8 : -1);
}

// ---- Cross and arrow ------------------------------------------------------------------

void TestColourDialog::crossAndArrowWholeAtTheEdges_data()
{
    QTest::addColumn<int>("hue");
    QTest::addColumn<int>("saturation");
    QTest::addColumn<int>("value");
    // These corners put the cross at both ends of each axis and the arrow at or one step away from
    // the ends of the strip, where a mark that is cut off would be smaller than in the middle.
    QTest::newRow("top left, value full") << 0 << 255 << 255;
    QTest::newRow("bottom right, value 0") << 359 << 0 << 0;
    QTest::newRow("top right, value 1") << 359 << 255 << 1;
    QTest::newRow("bottom left, value 254") << 0 << 0 << 254;
}

// The cross and the arrow are as big at the edges as in the middle: the
// bounding box of their pixels, in device pixels at any scale.
void TestColourDialog::crossAndArrowWholeAtTheEdges()
{
    QFETCH(int, hue);
    QFETCH(int, saturation);
    QFETCH(int, value);
    open(QColor(0, 0, 0));
    button(QDialogButtonBox::Ok)->setFocus(); // focus frames drawn alike
    // Joins a one-pixel rectangle for every matching pixel. An empty QRect adds nothing to a
    // union, so the first match sets the box, and with no match at all the size is 0 by 0. Columns
    // left of `fromX` are not looked at.
    const auto box = [](const QImage &img, int fromX, auto isMark) {
        QRect r;
        for (int y = 0; y < img.height(); ++y)
            for (int x = fromX; x < img.width(); ++x)
                if (isMark(img.pixelColor(x, y)))
                    r |= QRect(x, y, 1, 1);
        return r.size();
    };
    // Sets the field directly and not through the dialog, so only this widget is redrawn. The
    // cross is found by its exact black.
    const auto cross = [&](int h, int s) {
        field()->setHueSaturation(h, s);
        return box(field()->grab().toImage(), 0, [](QColor c) { return c == QColor(Qt::black); });
    };
    const auto arrow = [&](int v) {
        strip()->setColour(hue, saturation, v);
        const QImage img = strip()->grab().toImage();
        const int lightness = strip()->palette().color(QPalette::WindowText).lightness();
        // The strip's own colours could look like the arrow, so the search starts two logical
        // pixels to the right of the strip's edge. The grabbed image is in device pixels, hence
        // the factor: an edge at 20 and a ratio of 2 give column 44.
        const int right = qRound((strip()->stripRect().right() + 2) * img.devicePixelRatio());
        // The arrow's smoothed edge pixels are blends of its colour with the background. Comparing
        // lightness with a margin of 60 takes in the stronger blends, where an exact match would
        // take the solid core alone.
        return box(img, right, [&](QColor c) { return qAbs(c.lightness() - lightness) < 60; });
    };
    const QSize middleCross = cross(180, 128), middleArrow = arrow(128);
    // A floor under the reference sizes. If the marks were not found at all, both measurements
    // would be 0 by 0 and the comparison of edge and middle would pass with nothing drawn.
    QVERIFY2(middleCross.width() >= 13 && middleArrow.height() >= 7,
             qPrintable(QString("cross %1, arrow %2").arg(middleCross.width()).arg(middleArrow.height())));
    // One pixel of difference is allowed in each direction, as smoothing falls differently on the
    // pixel grid from one position to another.
    const auto near = [](QSize a, QSize b) {
        return qAbs(a.width() - b.width()) <= 1 && qAbs(a.height() - b.height()) <= 1;
    };
    const QSize edgeCross = cross(hue, saturation), edgeArrow = arrow(value);
    QVERIFY2(near(edgeCross, middleCross),
             qPrintable(QString("cross %1x%2 at the edge, %3x%4 in the middle")
                            .arg(edgeCross.width())
                            .arg(edgeCross.height())
                            .arg(middleCross.width())
                            .arg(middleCross.height())));
    QVERIFY2(near(edgeArrow, middleArrow),
             qPrintable(QString("arrow %1x%2 at the edge, %3x%4 in the middle")
                            .arg(edgeArrow.width())
                            .arg(edgeArrow.height())
                            .arg(middleArrow.width())
                            .arg(middleArrow.height())));
}

// ---- Drag and drop ----------------------------------------------------------------

void TestColourDialog::dropsFromOtherApplications_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("target"); // "slot" (custom slot 3) or "preview"
    QTest::addColumn<QColor>("colour");  // invalid: the drop is refused
    const QColor c(0x10, 0x20, 0x30);
    QTest::newRow("application/x-color on a slot") << "color"
                                                   << "#102030"
                                                   << "slot" << c;
    QTest::newRow("text #RRGGBB on a slot") << "text"
                                            << "#102030"
                                            << "slot" << c;
    QTest::newRow("text with spaces and a line end") << "text"
                                                     << "  #102030\n"
                                                     << "slot" << c;
    QTest::newRow("text #RGB on the preview") << "text"
                                              << "#123"
                                              << "preview" << QColor(0x11, 0x22, 0x33);
    QTest::newRow("application/x-color on the preview") << "color"
                                                        << "#102030"
                                                        << "preview" << c;
    QTest::newRow("text that is no colour") << "text"
                                            << "hello"
                                            << "slot" << QColor();
    QTest::newRow("text with a colour name") << "text"
                                             << "red"
                                             << "preview" << QColor();
    QTest::newRow("a file") << "urls"
                            << "file:///tmp/x.png"
                            << "slot" << QColor();
    // application/x-color as its bytes come from another program
    QTest::newRow("x-color, the 8 bytes GTK sends") << "x-color 16-bit"
                                                    << "102030"
                                                    << "slot" << c;
    // Channels that are no doubled byte: each to the nearest byte (the
    // channel / 257, which never falls on a half).
    QTest::newRow("x-color 16-bit 00FF 0080 FF00: 1 0 254") << "x-color 16-bit channels"
                                                            << "00FF 0080 FF00"
                                                            << "slot" << QColor(1, 0, 254);
    QTest::newRow("x-color 16-bit 0081 7F00 FFFF: 1 127 255") << "x-color 16-bit channels"
                                                              << "0081 7F00 FFFF"
                                                              << "preview" << QColor(1, 127, 255);
    QTest::newRow("x-color as #RRGGBB text") << "x-color bytes"
                                             << "#102030"
                                             << "preview" << c;
    QTest::newRow("x-color of 3 bytes 'red': refused") << "x-color bytes"
                                                       << "red"
                                                       << "preview" << QColor();
    QTest::newRow("x-color 'transparent': refused") << "x-color bytes"
                                                    << "transparent"
                                                    << "slot" << QColor();
    QTest::newRow("x-color of 7 bytes: refused") << "x-color bytes"
                                                 << "1234567"
                                                 << "preview" << QColor();
}

void TestColourDialog::dropsFromOtherApplications()
{
    QFETCH(QString, format);
    QFETCH(QString, payload);
    QFETCH(QString, target);
    QFETCH(QColor, colour);
    const QColor initial(1, 2, 3);
    open(initial);
    auto *mime = new QMimeData;
    std::unique_ptr<QMimeData> owner(mime);
    if (format == "color") {
        mime->setColorData(QColor::fromString(payload));
    } else if (format == "x-color 16-bit") {
        const QColor rgb = QColor::fromString('#' + payload);
        const quint16 channels[4] = {quint16(rgb.red() * 257), quint16(rgb.green() * 257), quint16(rgb.blue() * 257),
                                     0xFFFF};
        mime->setData("application/x-color", QByteArray(reinterpret_cast<const char *>(channels), 8));
    } else if (format == "x-color 16-bit channels") {
        quint16 channels[4] = {0, 0, 0, 0xFFFF};
        const QStringList words = payload.split(' ');
        for (int i = 0; i < 3; ++i)
            channels[i] = words[i].toUShort(nullptr, 16);
        mime->setData("application/x-color", QByteArray(reinterpret_cast<const char *>(channels), 8));
    } else if (format == "x-color bytes") {
        mime->setData("application/x-color", payload.toLatin1());
    } else if (format == "text")
        mime->setText(payload);
    else
        mime->setUrls({QUrl(payload)});
    QWidget *widget = target == "slot" ? static_cast<QWidget *>(custom()) : preview();
    const QPoint at = target == "slot" ? custom()->cellRect(3).center() : preview()->rect().center();
    QCOMPARE(drop(widget, at, mime), colour.isValid());
    const CustomColors initialSlots = dialog->customColours();
    if (target == "slot")
        QCOMPARE(initialSlots[3], colour.isValid() ? rgbToColour(colour) : emptySlot);
    else
        QCOMPARE(dialog->currentColour(), colour.isValid() ? colour : initial);
    if (target == "slot")
        QCOMPARE(dialog->currentColour(), initial); // a slot is filled, nothing chosen
}

void TestColourDialog::dragACellOrThePreviewToACustomSlot_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("basic cell") << "basic 8" << QColor(255, 0, 0);
    QTest::newRow("custom slot to another") << "custom 0" << QColor(0, 255, 0);
    // The preview has two parts: a drag from its top carries the new colour and one from its
    // bottom the colour the dialog opened with.
    QTest::newRow("preview, new colour") << "preview top" << QColor(0x12, 0x34, 0x56);
    QTest::newRow("preview, initial colour") << "preview bottom" << QColor(1, 2, 3);
}

// A drag inside the dialog, with the data another application would receive.
void TestColourDialog::dragACellOrThePreviewToACustomSlot()
{
    QFETCH(QString, source);
    QFETCH(QColor, colour);
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("no drag and drop offscreen; the X11 run drags");
    CustomColors initialSlots = noCustom();
    initialSlots[0] = 0x00FF00;
    dialog = std::make_unique<ColourDialogWindow>(QColor(1, 2, 3), initialSlots, nullptr);
    dialog->show();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get(), desktopWait));
    typeInto(child("html"), "#123456");
    QTest::keyClick(child("html"), Qt::Key_Tab);

    QWidget *from = source.startsWith("basic") ? static_cast<QWidget *>(basic())
        : source.startsWith("custom")          ? static_cast<QWidget *>(custom())
                                               : preview();
    const QString where = source.split(' ')[1];
    const QPoint start = source.startsWith("preview")
        ? QPoint(preview()->width() / 2, where == "top" ? 4 : preview()->height() - 5)
        : static_cast<ColourGrid *>(from)->cellRect(where.toInt()).center();
    const QPoint end = custom()->mapTo(dialog.get(), custom()->cellRect(5).center());

    // What the drop sees: the colour as application/x-color and as text.
    QStringList formats;
    QString text;
    struct Watch : QObject {
        std::function<void(QDropEvent *)> seen;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Drop)
                seen(static_cast<QDropEvent *>(e));
            return false;
        }
    } watch;
    watch.seen = [&](QDropEvent *e) {
        formats = e->mimeData()->formats();
        text = e->mimeData()->text();
    };
    custom()->installEventFilter(&watch);

    // QDrag runs a loop of its own: the pointer moves and lets go inside it.
    QWindow *window = dialog->windowHandle();
    QTimer::singleShot(50, this, [&] {
        QTest::mouseMove(window, end - QPoint(3, 3));
        QTest::mouseMove(window, end);
        QTest::mouseRelease(window, Qt::LeftButton, {}, end);
    });
    const QPoint startInWindow = from->mapTo(dialog.get(), start);
    QTest::mousePress(window, Qt::LeftButton, {}, startInWindow);
    QTest::mouseMove(window, startInWindow + QPoint(QApplication::startDragDistance() + 2, 0));
    QTest::mouseMove(window, startInWindow + QPoint(2 * QApplication::startDragDistance() + 4, 0));
    QTRY_COMPARE_WITH_TIMEOUT(dialog->customColours()[5], rgbToColour(colour), desktopWait);
    QVERIFY2(formats.contains("application/x-color"), qPrintable(formats.join(' ')));
    QCOMPARE(text, colour.name().toUpper());
    QCOMPARE(dialog->currentColour(), QColor(0x12, 0x34, 0x56)); // dragging chose nothing
}

void TestColourDialog::dragsBetweenPrograms_data()
{
    QTest::addColumn<QStringList>("peer"); // the other program's arguments
    QTest::addColumn<QString>("received"); // in the custom slot, or what the other program printed
    QTest::newRow("application/x-color from another program") << QStringList{"source", "color", "#102030"} << "#102030";
    QTest::newRow("text from another program") << QStringList{"source", "text", "#A0B0C0"} << "#A0B0C0";
    // The receiving program prints one line for each format: the colour's name as Qt writes it, in
    // lower case, and the text, which the dialog sends in upper case.
    QTest::newRow("a basic cell to another program") << QStringList{"target"} << "color #ff0000\ntext #FF0000\n";
}

// A real drag through the X server, between this program and another
// (tests/colour_peer.cpp), with the pointer moved as a hand moves it.
void TestColourDialog::dragsBetweenPrograms()
{
    QFETCH(QStringList, peer);
    QFETCH(QString, received);
    if (!onX11())
        QSKIP("drag and drop between programs: the X11 run does it");
    open(QColor(1, 2, 3));
    dialog->move(300, 200);
    QTRY_VERIFY_WITH_TIMEOUT(dialog->frameGeometry().left() >= 300, desktopWait);
    QProcess other, hand;
    const auto stop = qScopeGuard([&] {
        hand.waitForFinished();
        other.kill();
        other.waitForFinished();
    });
    other.start(QStringLiteral(COLOUR_PEER), peer);
    QVERIFY(other.waitForReadyRead(desktopWait));
    QCOMPARE(other.readLine().trimmed(), QByteArray("ready"));

    const QPoint slot = custom()->mapToGlobal(custom()->cellRect(5).center());
    const QPoint cell = basic()->mapToGlobal(basic()->cellRect(8).center());
    const QString find = QStringLiteral("search --sync --name ^colour.peer$");
    const auto at = [](QPoint p) { return QString("mousemove %1 %2").arg(p.x()).arg(p.y()); };
    // unhurried, so that the programs can agree on the drop as it goes
    const QString steps = peer[0] == "source"
        ? find + " mousemove --window %1 60 60 mousedown 1 sleep 0.3 mousemove_relative 12 12 sleep 0.3 " +
            at(slot - QPoint(3, 3)) + " sleep 0.5 " + at(slot) + " sleep 0.5 mouseup 1"
        : at(cell) + " mousedown 1 sleep 0.3 mousemove_relative 12 0 sleep 0.3 " + find +
            " mousemove --window %1 55 55 sleep 0.5 mousemove --window %1 60 60 sleep 0.5 mouseup 1";
    hand.start("xdotool", steps.split(' '));
    if (peer[0] == "source") {
        QTRY_COMPARE_WITH_TIMEOUT(dialog->customColours()[5], rgbToColour(QColor::fromString(received)), desktopWait);
        QCOMPARE(dialog->currentColour(), QColor(1, 2, 3)); // a slot is filled, nothing chosen
    } else {
        QByteArray out;
        QTRY_VERIFY_WITH_TIMEOUT((out += other.readAll()).contains("text"), desktopWait);
        QCOMPARE(QString::fromLatin1(out), received);
    }
}

// ---- Mnemonics -------------------------------------------------------------------

void TestColourDialog::mnemonicsOnEveryControlNoneTwice()
{
    open(QColor(0, 0, 0));
    std::map<QChar, QString> seen;
    int controls = 0;
    const auto mnemonic = [](QString text) {
        text.replace(QLatin1String("&&"), QString());
        const qsizetype at = text.indexOf('&');
        return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
    };
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        QString text;
        if (auto *label = qobject_cast<QLabel *>(w); label && label->buddy())
            text = label->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            text = b->text();
        else
            continue;
        ++controls;
        const QChar letter = mnemonic(text);
        QVERIFY2(!letter.isNull(), qPrintable("no mnemonic: " + text));
        QVERIFY2(!seen.count(letter), qPrintable(QString("%1 and %2 share %3").arg(seen[letter], text, letter)));
        seen[letter] = text;
    }
    QCOMPARE(controls, 13); // 9 labels with a buddy, Add, Pick, OK, Cancel
    // and each does what it says: OK's (Alt+O in English) accepts
    const auto *buttons = dialog->findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    const QKeySequence ok = QKeySequence::mnemonic(buttons->button(QDialogButtonBox::Ok)->text());
    QVERIFY(!ok.isEmpty());
    const auto letter = Qt::Key(ok[0].key()); // Cyrillic in Russian, which keyClick() cannot name
    QTest::sendKeyEvent(QTest::Click, dialog.get(), letter, QString(QChar(letter)).toLower(), Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), desktopWait);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
}

// ---- Layout ------------------------------------------------------------------------

// In every language (Russian words are longer): each caption has the room
// it asks for, no control covers another, and the dialog with a frame
// around it fits a 1024x768 screen at 1x.
void TestColourDialog::textsWholeAndApartOnAScreen()
{
    open(QColor(0x56, 0x34, 0x12));
    // Faults are gathered and reported together at the end, so one run lists every cut caption and
    // every overlap.
    QStringList faults;
    // Names a widget for the messages: by its caption if it is a label or a button, otherwise by
    // its object name, and by its class if it has none.
    const auto name = [](QWidget *w) {
        if (auto *l = qobject_cast<QLabel *>(w))
            return l->text();
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            return b->text();
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    };
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        const bool captioned = qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w);
        // A caption is cut if the widget is smaller than its size hint in either direction. Labels
        // without text are left out, having nothing to cut.
        if (captioned && !name(w).isEmpty() &&
            (w->width() < w->sizeHint().width() || w->height() < w->sizeHint().height()))
            faults << QString("%1 cut: %2x%3 of %4x%5")
                          .arg(name(w))
                          .arg(w->width())
                          .arg(w->height())
                          .arg(w->sizeHint().width())
                          .arg(w->sizeHint().height());
        // Geometry is given in the parent's coordinates, so only widgets with the same parent can
        // be compared. The comparison of addresses takes each pair once and keeps a widget from
        // being compared with itself. Separate windows are left out because their position is on
        // the screen.
        for (QObject *o : w->parent()->children()) {
            auto *other = qobject_cast<QWidget *>(o);
            if (other && other < w && other->isVisible() && !other->isWindow() &&
                other->geometry().intersects(w->geometry()))
                faults << QString("%1 and %2 overlap").arg(name(w), name(other));
        }
    }
    // A title bar and borders of up to 40 and 10 pixels.
    if (dialog->width() + 10 > 1024 || dialog->height() + 40 > 768)
        faults << QString("%1x%2 too big").arg(dialog->width()).arg(dialog->height());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

// ---- Accessibility ------------------------------------------------------------------

void TestColourDialog::accessibleNamesValuesAndAnnouncements()
{
    CustomColors initialSlots = noCustom();
    initialSlots[1] = 0x302010;
    dialog = std::make_unique<ColourDialogWindow>(QColor(0, 0, 0), initialSlots, nullptr);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get(), desktopWait));
    const auto iface = [](QObject *o) { return QAccessible::queryAccessibleInterface(o); };

    const std::pair<const char *, const char *> named[] = {{"hue", "Hue"},
                                                           {"saturation", "Saturation"},
                                                           {"value", "Value"},
                                                           {"red", "Red"},
                                                           {"green", "Green"},
                                                           {"blue", "Blue"},
                                                           {"html", "HTML"},
                                                           {"addCustom", "Add to Custom Colours"},
                                                           {"pickScreen", "Pick Screen Colour"},
                                                           {"basicColours", "Basic colours"},
                                                           {"customColours", "Custom colours"}};
    for (const auto &[object, name] : named)
        QCOMPARE(iface(child(object))->text(QAccessible::Name), QString::fromLatin1(name));
    QCOMPARE(iface(button(QDialogButtonBox::Ok))->text(QAccessible::Name), QStringLiteral("OK"));
    QCOMPARE(iface(button(QDialogButtonBox::Cancel))->text(QAccessible::Name), QStringLiteral("Cancel"));

    // the cells, each named by its colour
    QAccessibleInterface *grid = iface(basic());
    QCOMPARE(grid->role(), QAccessible::List);
    QCOMPARE(grid->childCount(), 48);
    QCOMPARE(grid->child(8)->role(), QAccessible::ListItem);
    QCOMPARE(grid->child(8)->text(QAccessible::Name), QStringLiteral("#FF0000"));
    QCOMPARE(grid->child(47)->text(QAccessible::Name), QStringLiteral("#FFFFFF"));
    QCOMPARE(grid->indexOfChild(grid->child(8)), 8);
    QCOMPARE(grid->child(8)->parent(), grid);
    QCOMPARE(grid->child(8)->rect(),
             QRect(basic()->mapToGlobal(basic()->cellRect(8).topLeft()), basic()->cellRect(8).size()));
    QAccessibleInterface *customGrid = iface(custom());
    QCOMPARE(customGrid->childCount(), 16);
    QCOMPARE(customGrid->child(0)->text(QAccessible::Name), QStringLiteral("Empty"));
    QCOMPARE(customGrid->child(1)->text(QAccessible::Name), QStringLiteral("#102030"));
    QVERIFY(!grid->child(8)->state().selected);
    grid->child(8)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(dialog->currentColour(), QColor(255, 0, 0));
    QVERIFY(grid->child(8)->state().selected);

    // the field and the strip carry their values
    QAccessibleInterface *f = iface(field()), *s = iface(strip());
    QCOMPARE(f->text(QAccessible::Name), QStringLiteral("Hue and saturation"));
    QCOMPARE(s->text(QAccessible::Name), QStringLiteral("Value strip"));
    QCOMPARE(f->role(), QAccessible::Slider);
    QCOMPARE(s->role(), QAccessible::Slider);
    QCOMPARE(f->valueInterface()->currentValue().toInt(), 0);
    QCOMPARE(f->valueInterface()->maximumValue().toInt(), 359);
    QCOMPARE(s->valueInterface()->currentValue().toInt(), 255);
    QCOMPARE(s->valueInterface()->maximumValue().toInt(), 255);
    QCOMPARE(f->text(QAccessible::Description), QStringLiteral("0 and 255"));
    // the field's value is the axis its keys moved last
    field()->setFocus();
    QTest::keyClick(field(), Qt::Key_Down);
    QCOMPARE(f->valueInterface()->currentValue().toInt(), 254);
    QCOMPARE(f->valueInterface()->maximumValue().toInt(), 255);
    f->valueInterface()->setCurrentValue(300);
    QCOMPARE(field()->saturation(), 255);
    QTest::keyClick(field(), Qt::Key_Right);
    QCOMPARE(f->valueInterface()->currentValue().toInt(), 1);
    QCOMPARE(f->valueInterface()->maximumValue().toInt(), 359);
    QCOMPARE(field()->saturation(), 255);

    // a new colour is announced, once an assistive tool listens
    if (!QAccessible::isActive())
        QSKIP("no accessibility bus; tst_colordialog_atspi has one");
    accessibleEvents.clear();
    QAccessible::installUpdateHandler(recordAccessibleEvent);
    typeInto(child("html"), "#2B94C8");
    QAccessible::installUpdateHandler(nullptr);
    QCOMPARE(iface(preview())->text(QAccessible::Name), QStringLiteral("New colour"));
    QCOMPARE(iface(preview())->text(QAccessible::Description), QStringLiteral("#2B94C8, was #000000"));
    const auto sent = [&](QObject *o, QAccessible::Event e) {
        return std::find(accessibleEvents.begin(), accessibleEvents.end(), std::pair{o, e}) != accessibleEvents.end();
    };
    QVERIFY(sent(preview(), QAccessible::DescriptionChanged));
    QVERIFY(sent(field(), QAccessible::ValueChanged));
    QVERIFY(sent(field(), QAccessible::DescriptionChanged));
    QVERIFY(sent(strip(), QAccessible::ValueChanged));
    QCOMPARE(f->valueInterface()->currentValue().toInt(), QColor(0x2B, 0x94, 0xC8).hsvHue());
    // the saturation alone: the field's value stays, its description tells
    accessibleEvents.clear();
    QAccessible::installUpdateHandler(recordAccessibleEvent);
    typeInto(child("saturation"), "40");
    QAccessible::installUpdateHandler(nullptr);
    QVERIFY(sent(field(), QAccessible::DescriptionChanged));
    QVERIFY(!sent(field(), QAccessible::ValueChanged));
    QCOMPARE(f->text(QAccessible::Description), QStringLiteral("%1 and 40").arg(field()->hue()));
}

void TestColourDialog::accessibleValueHeldToItsRange_data()
{
    QTest::addColumn<double>("set");
    QTest::addColumn<int>("hue"); // the field's value after it; the strip's is in `value`
    QTest::addColumn<int>("value");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("in range") << 100.0 << 100 << 100;
    // 99.6 becomes 100: the number is rounded and not cut down to 99.
    QTest::newRow("fraction to the nearest") << 99.6 << 100 << 100;
    // One number is given to both controls, whose ranges differ: 400 is held to 359 for the hue
    // and to 255 for the value.
    QTest::newRow("just past the top") << 400.0 << 359 << 255;
    // A double this large does not fit in an int, and converting it unchecked is undefined in C++.
    // The limits have to be applied while it is still a double.
    QTest::newRow("far past the top, not wrapped") << 1e300 << 359 << 255;
    QTest::newRow("infinite") << inf << 359 << 255;
    QTest::newRow("below zero") << -1e300 << 0 << 0;
    // NaN compares false with every limit, so holding it to a range does not deal with it. The
    // expected 20 and 200 are the numbers the dialog is opened with.
    QTest::newRow("NaN refused") << nan << 20 << 200; // as it was
}

// An assistive tool sets any double it likes over AT-SPI.
void TestColourDialog::accessibleValueHeldToItsRange()
{
    QFETCH(double, set);
    QFETCH(int, hue);
    QFETCH(int, value);
    open(QColor::fromHsv(20, 255, 200));
    QAccessibleInterface *f = QAccessible::queryAccessibleInterface(field());
    QAccessibleInterface *s = QAccessible::queryAccessibleInterface(strip());
    f->valueInterface()->setCurrentValue(set);
    s->valueInterface()->setCurrentValue(set);
    QCOMPARE(field()->hue(), hue);
    QCOMPARE(strip()->value(), value);
}

// What a screen reader is told of a new colour: its HTML value, once it has
// settled, not at every step of a drag; not where the focus says it already.
void TestColourDialog::aSettledColourIsAnnouncedOnce()
{
    open(QColor(0x56, 0x34, 0x12));
    QStringList announced;
    auto *announcer = dialog->findChild<Announcer *>();
    QVERIFY(announcer);
    const QObject listening; // the connection ends with the test
    connect(announcer, &Announcer::said, &listening, [&announced](const QString &text) { announced << text; });

    field()->setFocus();
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(field(), Qt::Key_Right);
    QCOMPARE(announced, QStringList()); // not yet: the keys go on
    QTRY_COMPARE_WITH_TIMEOUT(announced, QStringList{dialog->currentColour().name().toUpper()}, desktopWait);

    // A drag is told once, after the release.
    announced.clear();
    const QRect f = field()->fieldRect();
    QTest::mousePress(field(), Qt::LeftButton, {}, f.center());
    for (int x = 0; x < 40; x += 4) {
        QTest::mouseMove(field(), f.center() + QPoint(x, 0));
        QTest::qWait(60);
    }
    QTest::qWait(500);
    QCOMPARE(announced, QStringList());
    QTest::mouseRelease(field(), Qt::LeftButton, {}, f.center() + QPoint(36, 0));
    QTRY_COMPARE_WITH_TIMEOUT(announced, QStringList{dialog->currentColour().name().toUpper()}, desktopWait);

    // The basic colours say their cell; nothing more is said.
    announced.clear();
    basic()->setFocus();
    QTest::keyClick(basic(), Qt::Key_Right);
    QTest::qWait(600);
    QCOMPARE(announced, QStringList());
}

// ---- The window ---------------------------------------------------------------------

namespace {
// The window's frame as the window manager last told it. QWidget keeps a
// copy of its own, read again only when the window moves or is resized: a
// frame told after the window manager moved the window into it never
// reaches that copy.
QRect frameOf(const QWidget *w) { return w->windowHandle()->frameGeometry(); }

// A property of an X window as xprop prints it.
QString xprop(WId window, const char *property)
{
    // Runs the tool and waits for it to finish. If it cannot be started the result is an empty
    // string, which callers looking for a word in it see as a missing property.
    QProcess p;
    p.start("xprop", {"-id", QString::number(window), QString::fromLatin1(property)});
    p.waitForFinished();
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}
} // namespace

// Runs the component over `owner`, shown, and `act` on the dialog it opens,
// which is then closed. Returns whether a dialog opened.
bool TestColourDialog::overOwner(QWidget &owner, const std::function<void(ColourDialogWindow *)> &act)
{
    owner.show();
    if (!QTest::qWaitForWindowExposed(&owner, desktopWait)) {
        qWarning("the owner was not exposed: visible %d, %s", owner.isVisible(),
                 qPrintable(onX11() ? xprop(owner.winId(), "WM_STATE") : QString()));
        return false;
    }
    // on X11 the window manager's frame is known once it has framed the window
    if (framed() && !QTest::qWaitFor([&] { return frameOf(&owner) != owner.geometry(); }, desktopWait)) {
        qWarning("the owner has no frame: %s", qPrintable(xprop(owner.winId(), "_NET_FRAME_EXTENTS")));
        return false;
    }
    TColorDialog component;
    const WhenModalDialogOpens<ColourDialogWindow> shown(this, act);
    component.execute(&owner);
    if (!shown.opened())
        qWarning("no dialog came");
    return shown.opened();
}

// A minimised modal dialog takes its main window with it, and on a desktop
// without a task bar both are lost.
void TestColourDialog::noMinimiseOrMaximiseButton()
{
    QWidget owner;
    owner.resize(200, 100);
    QVERIFY(overOwner(owner, [&](ColourDialogWindow *shown) {
        const Qt::WindowFlags flags = shown->windowHandle()->flags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        if (!onX11())
            return;
        // What the window manager is told: move, close, no minimise or
        // maximise function (8, 16) or button (32, 64).
        QTRY_VERIFY_WITH_TIMEOUT(xprop(shown->winId(), "_NET_WM_ALLOWED_ACTIONS").contains("_NET_WM_ACTION_CLOSE"),
                                 desktopWait);
        const QString motif = xprop(shown->winId(), "_MOTIF_WM_HINTS");
        const QStringList v = motif.section(" = ", 1).split(", ");
        QVERIFY2(v.size() >= 3, qPrintable(motif));
        QVERIFY2((v[0].toUInt(nullptr, 0) & 3) == 3, qPrintable(motif)); // functions and decorations given
        QVERIFY2(!(v[1].toUInt(nullptr, 0) & 0x19), qPrintable(motif));  // not "all", no minimise, maximise
        QVERIFY2(!(v[2].toUInt(nullptr, 0) & 0x61), qPrintable(motif));
        QVERIFY(!xprop(shown->winId(), "_NET_WM_ALLOWED_ACTIONS").contains("MAXIMIZE"));
        // openbox offers minimise on every dialog all the same: a request
        // for it leaves both windows on the screen. The wait is for openbox
        // to take the dialog off the screen, which Qt hears in order. Not
        // for Qt's word "minimised": Qt reads the state when it gets round
        // to it, and a late activation request of its own (which openbox
        // answers by bringing both back) can come first, so that a busy
        // program is never told.
        struct Watch : QObject {
            bool unexposed = false;
            bool eventFilter(QObject *watched, QEvent *e) override
            {
                if (e->type() == QEvent::Expose && !static_cast<QWindow *>(watched)->isExposed())
                    unexposed = true;
                return false;
            }
        } watch;
        shown->windowHandle()->installEventFilter(&watch);
        QCOMPARE(QProcess::execute("xdotool", {"windowminimize", QString::number(shown->winId())}), 0);
        if (!QTest::qWaitFor([&] { return watch.unexposed; }, desktopWait)) {
            for (QWidget *w : {static_cast<QWidget *>(shown), &owner})
                qWarning("never off the screen; %s: %s; %s", w == &owner ? "owner" : "dialog",
                         qPrintable(xprop(w->winId(), "WM_STATE")), qPrintable(xprop(w->winId(), "_NET_WM_STATE")));
        }
        QVERIFY(watch.unexposed);
        for (QWidget *w : {static_cast<QWidget *>(shown), &owner})
            QTRY_VERIFY2_WITH_TIMEOUT(xprop(w->winId(), "WM_STATE").contains("Normal"),
                                      qPrintable(xprop(w->winId(), "WM_STATE")), desktopWait);
        QVERIFY(shown->isVisible() && !shown->isMinimized());
    }));
}

// Centred on the owner's screen, a third of the free height down, frame and
// all; where the screen is too small for that, moved the least distance that
// puts it whole on the screen, or its top-left corner at the screen's where
// it is larger than the screen (run on small screens too).
void TestColourDialog::placedByItsFrame()
{
    QWidget owner;
    owner.resize(320, 150);
    owner.move(40, 60);
    QVERIFY(overOwner(owner, [&](ColourDialogWindow *shown) {
        if (framed())
            QTRY_VERIFY_WITH_TIMEOUT(frameOf(shown) != shown->geometry(), desktopWait);
        const QRect free = owner.screen()->availableGeometry();
        const auto axis = [](int areaStart, int area, int size, int third) {
            const int placed = areaStart + (area - size) / third;
            return size >= area ? areaStart : std::clamp(placed, areaStart, areaStart + area - size);
        };
        // The window manager, or the dialog placing itself by a frame told
        // late, may still move it.
        const auto misplaced = [&]() -> QString {
            const QRect frame = frameOf(shown);
            const QPoint expected(axis(free.left(), free.width(), frame.width(), 2),
                                  axis(free.top(), free.height(), frame.height(), 3));
            if ((frame.topLeft() - expected).manhattanLength() <= 1)
                return {};
            return QString("frame %1,%2 %3x%4, expected at %5,%6")
                .arg(frame.x())
                .arg(frame.y())
                .arg(frame.width())
                .arg(frame.height())
                .arg(expected.x())
                .arg(expected.y());
        };
        QTRY_VERIFY2_WITH_TIMEOUT(misplaced().isEmpty(), qPrintable(misplaced()), desktopWait);
    }));
}

// On any screen the dialog lies whole in the free area, frame and all, at a
// fixed size; OK and Cancel are in view, and so is each control the Tab key
// reaches (run on screens smaller than the whole dialog too).
void TestColourDialog::wholeOnScreensSmallerThanItself()
{
    QWidget owner;
    owner.resize(320, 150);
    // placed by its frame's corner, as the program's window is: a window
    // manager that frames a window where it stands (static gravity) moves
    // nothing, and Qt looks at a window's frame again only when it moves
    owner.move(0, 0);
    QVERIFY(overOwner(owner, [&](ColourDialogWindow *shown) {
        if (framed())
            QTRY_VERIFY_WITH_TIMEOUT(frameOf(shown) != shown->geometry(), desktopWait);
        QStringList faults;
        const auto text = [](QRect r) {
            return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        const QRect free = owner.screen()->availableGeometry();
        // (a frame told late may still move it there)
        if (!QTest::qWaitFor([&] { return free.contains(frameOf(shown)); }, desktopWait))
            faults << QString("frame %1 not within %2").arg(text(frameOf(shown)), text(free));
        if (shown->minimumSize() != shown->maximumSize())
            faults << "not of a fixed size";
        // What of a control shows: all of it, or as much as the scrolled
        // part of the dialog can show.
        const auto *scroll = shown->findChild<QScrollArea *>();
        const auto inView = [&](QWidget *w) {
            QSize room = w->size();
            if (scroll && scroll->isAncestorOf(w))
                room = room.boundedTo(scroll->viewport()->size());
            const QRect seen = w->visibleRegion().boundingRect();
            if (seen.width() < room.width() || seen.height() < room.height())
                faults << QString("%1 shows %2 of %3x%4")
                              .arg(w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName(),
                                   text(seen))
                              .arg(w->width())
                              .arg(w->height());
        };
        const auto *buttons = shown->findChild<QDialogButtonBox *>();
        inView(buttons->button(QDialogButtonBox::Ok));
        inView(buttons->button(QDialogButtonBox::Cancel));
        // the focus comes with the window's activation, from the server
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget(), desktopWait);
        QWidget *first = QApplication::focusWidget();
        QWidget *now = first;
        int steps = 0;
        do {
            QTest::keyClick(now, Qt::Key_Tab);
            now = QApplication::focusWidget();
            QVERIFY(now);
            inView(now);
        } while (now != first && ++steps < 40);
        QCOMPARE_LT(steps, 40);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
        shown->reject();
    }));
}

// Needs a desktop that lets programs read the screen (X11).
void TestColourDialog::screenPickSaysWhatToDo()
{
    open(QColor(1, 2, 3));
    if (!dialog->screenPicker()->available())
        QSKIP("this desktop cannot pick from the screen");
    auto *info = child<QLabel>("screenPickInfo");
    QVERIFY(!info->isVisible());
    const QSize size = dialog->size();
    const QPoint at = dialog->mapToGlobal(QPoint(5, 5));
    QCursor::setPos(at);
    QTest::mouseClick(child("pickScreen"), Qt::LeftButton);
    QVERIFY(dialog->screenPicker()->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(info->text().contains(QString("%1, %2").arg(at.x()).arg(at.y())), desktopWait);
    QVERIFY(info->text().contains("Press Esc to cancel"));
    QVERIFY(info->isVisible());
    QCOMPARE(dialog->size(), size); // it has its room
    // the rest is greyed out, as the pick owns pointer and keyboard
    for (QWidget *w : {child("addCustom"), child("pickScreen"), child("html"), child("hue"),
                       static_cast<QWidget *>(basic()), static_cast<QWidget *>(custom()),
                       static_cast<QWidget *>(field()), static_cast<QWidget *>(button(QDialogButtonBox::Ok)),
                       static_cast<QWidget *>(button(QDialogButtonBox::Cancel))})
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    QVERIFY(info->isEnabled());
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QVERIFY(!dialog->screenPicker()->isActive());
    QVERIFY(dialog->isVisible());
    QVERIFY(!info->isVisible());
    QCOMPARE(dialog->currentColour(), QColor(1, 2, 3));
    for (QWidget *w : {child("addCustom"), child("pickScreen"), child("html"), static_cast<QWidget *>(basic()),
                       static_cast<QWidget *>(button(QDialogButtonBox::Ok))})
        QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
}

// The pointer on one device pixel picks that pixel at every scale: at 2x
// the odd columns and rows too, at 1.5x the ones between two logical pixels.
// Needs X11's screen: the runs on Xvfb at 1x, 1.5x, 2x and 192 dpi.
void TestColourDialog::screenPickTakesTheDevicePixelUnderThePointer_data()
{
    QTest::addColumn<QPoint>("device"); // the pointer, in device pixels
    QTest::addColumn<QColor>("colour");
    QTest::newRow("odd column 301: green, not blue beside it") << QPoint(301, 300) << QColor(0, 255, 0);
    QTest::newRow("even column 302: blue") << QPoint(302, 300) << QColor(0, 0, 255);
    QTest::newRow("odd row 301: the darker red") << QPoint(300, 301) << QColor(170, 0, 0);
    QTest::newRow("odd column and odd row") << QPoint(301, 301) << QColor(0, 170, 0);
    QTest::newRow("the screen's last column and row") << QPoint(-1, -1) << QColor();
}

void TestColourDialog::screenPickTakesTheDevicePixelUnderThePointer()
{
#if !QT_CONFIG(xcb)
    QSKIP("an X11 test");
#else
    QFETCH(QPoint, device);
    QFETCH(QColor, colour);
    if (!onX11())
        QSKIP("needs X11's screen; the tst_colordialog_x11 runs read it");
    xcb_connection_t *c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    open(QColor(1, 2, 3));
    QVERIFY(dialog->screenPicker()->available());
    const DevicePixelColumns columns(c);
    if (device == QPoint(-1, -1)) {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        device = QPoint(screen->width_in_pixels - 1, screen->height_in_pixels - 1);
        colour = DevicePixelColumns::colourAt(device);
    }
    QCOMPARE(DevicePixelColumns::colourAt(device), colour);
    // the fixture is on the screen, pixel for pixel
    QTRY_COMPARE_WITH_TIMEOUT(columns.onScreen(device), colour, desktopWait);
    columns.pointTo(device);
    QTest::mouseClick(child("pickScreen"), Qt::LeftButton);
    QVERIFY(dialog->screenPicker()->isActive());
    // the preview follows the pointer, and says where it is in the same pixels
    QTRY_COMPARE_WITH_TIMEOUT(dialog->currentColour(), colour, desktopWait);
    QVERIFY2(child<QLabel>("screenPickInfo")->text().contains(QString("%1, %2").arg(device.x()).arg(device.y())),
             qPrintable(child<QLabel>("screenPickInfo")->text()));
    QTest::mousePress(dialog.get(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!dialog->screenPicker()->isActive());
    QCOMPARE(dialog->currentColour(), colour);
#endif
}

// ---- Drawing at any scale ---------------------------------------------------------------

// The field and the strip as they are on the screen (QT_SCALE_FACTOR sets the
// scale): the colours at the device's resolution, the frame whole on all sides.
void TestColourDialog::emptySlotShowsInEveryPalette_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("mid");
    QTest::newRow("light") << QColor(255, 255, 255) << QColor(0, 0, 0) << QColor(0xB8, 0xB8, 0xB8);
    // Mid is only two levels lighter than Base here, and in the next row the two are equal.
    // Hatching drawn in plain Mid would hardly show in the one and not at all in the other.
    QTest::newRow("Adwaita dark") << QColor(0x24, 0x24, 0x24) << QColor(255, 255, 255) << QColor(0x26, 0x26, 0x26);
    QTest::newRow("dark, Mid as light as Base")
        << QColor(0x30, 0x30, 0x30) << QColor(0xEE, 0xEE, 0xEE) << QColor(0x30, 0x30, 0x30);
}

// An empty slot's hatching stands out from the slot's ground, so it does not
// look like a slot holding that colour.
void TestColourDialog::emptySlotShowsInEveryPalette()
{
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    QFETCH(QColor, mid);
    open(QColor(1, 2, 3));
    // Only these four roles are replaced; the rest of the grid's palette stays. The grid is drawn
    // after that from the colours of the row, whatever theme the desktop has.
    QPalette palette = custom()->palette();
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Mid, mid);
    custom()->setPalette(palette);
    const QImage shot = custom()->grab().toImage();
    const QRect cell = custom()->cellRect(5).adjusted(3, 3, -3, -3); // inside the frame
    // Looks for the strongest difference in grey between any pixel in the cell and the ground. One
    // clear line is enough, since hatching covers only part of the cell.
    int strongest = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            strongest = std::max(strongest,
                                 std::abs(qGray(shot.pixel(x * shot.width() / custom()->width(),
                                                           y * shot.height() / custom()->height())) -
                                          qGray(base.rgb())));
    // 64 is a quarter of the grey scale. In the light row, Mid is 184 against 255, a difference of
    // 71, which is enough.
    QVERIFY2(strongest >= 64,
             qPrintable(QStringLiteral("hatching differs from the ground by %1 grey levels").arg(strongest)));
}

void TestColourDialog::drawnAtTheDevicePixelRatio()
{
    open(QColor::fromHsv(200, 128, 255));
    button(QDialogButtonBox::Ok)->setFocus();
    const qreal dpr = dialog->devicePixelRatioF();
    // Lets the window finish drawing, including the change of focus just made, before the picture
    // is taken.
    QTest::qWait(50);
    QImage shot;
    if (onX11()) {
        // Takes the whole screen and not the widget, so the picture shows what was really
        // displayed. The dialog then lies somewhere inside it, which `origin` accounts for.
        shot = dialog->screen()->grabWindow(0).toImage();
    } else {
        shot = dialog->grab().toImage();
    }
    // top-left of the dialog's client area in the picture's pixels
    const QPoint origin =
        onX11() ? QPoint(qRound(dialog->geometry().x() * dpr), qRound(dialog->geometry().y() * dpr)) : QPoint(0, 0);
    // Turns a widget's rectangle into pixels of the picture: first to the dialog's coordinates,
    // then by the ratio, then by the origin. At 1.5, an offset of 11 becomes 17 and a width of 20
    // becomes 30.
    const auto device = [&](QWidget *w, QRect r) {
        const QPoint tl = w->mapTo(dialog.get(), r.topLeft());
        return QRect(origin + QPoint(qRound(tl.x() * dpr), qRound(tl.y() * dpr)),
                     QSize(qRound(r.width() * dpr), qRound(r.height() * dpr)));
    };
    const QRgb frame = dialog->palette().color(QPalette::Dark).rgb();
    // Looks for the exact frame colour in the five by five pixels around a point. At fractional
    // scales rounding can move the edge by a pixel or so, and the frame must still be found.
    const auto frameAt = [&](int x, int y) {
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (shot.pixel(x + dx, y + dy) == frame)
                    return true;
        return false;
    };
    for (auto [widget, area] :
         {std::pair<QWidget *, QRect>{field(), field()->fieldRect()}, {strip(), strip()->stripRect()}}) {
        const QRect d = device(widget, area);
        // one pixel outside the colours, all round, is frame
        int gaps = 0;
        // Each missing side adds one to the count, so a column can add two: one above the colours
        // and one below.
        for (int x = d.left(); x <= d.right(); ++x)
            gaps += !frameAt(x, d.top() - 1) + !frameAt(x, d.bottom() + 1);
        for (int y = d.top(); y <= d.bottom(); ++y)
            gaps += !frameAt(d.left() - 1, y) + !frameAt(d.right() + 1, y);
        QVERIFY2(gaps == 0,
                 qPrintable(QString("%1: %2 frame pixels (%4) missing at scale %3")
                                .arg(widget->metaObject()->className())
                                .arg(gaps)
                                .arg(dpr)
                                .arg(QColor(frame).name())));
        // and every side's frame is a straight unbroken line
        for (int x = d.left() + 1; x < d.right(); ++x) {
            // The search around a point above would not notice a step in the line. Here the frame
            // colour has to be in one of the two rows directly above the colours, at every x
            // between the corners.
            QVERIFY2(shot.pixel(x, d.top() - 1) == frame || shot.pixel(x, d.top() - 2) == frame,
                     qPrintable(QString("top edge broken at %1").arg(x)));
        }
    }
    // The field's colours change at every device pixel along its top row.
    const QRect d = device(field(), field()->fieldRect());
    int changes = 0;
    // Three pixels inside the area, as are the ends of the loop, so the frame and its rounding do
    // not get into the count.
    const int y = d.top() + 3;
    for (int x = d.left() + 3; x < d.right() - 3; ++x)
        changes += shot.pixelColor(x, y) != shot.pixelColor(x - 1, y);
    // For a width of 360, at least 352 * 9 / 10 = 316 of the 353 neighbouring pairs must differ.
    // Colours worked out at half the resolution and then stretched would change at every second
    // pixel only, about 176 times, and fail.
    QVERIFY2(changes >= (d.width() - 8) * 9 / 10,
             qPrintable(QString("%1 changes over %2 pixels at scale %3").arg(changes).arg(d.width()).arg(dpr)));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installTranslators(app); // as the program does: the session's language
    TestColourDialog test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_colordialog.moc"
