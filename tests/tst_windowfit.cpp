// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "WindowFit.h"

#include <QTest>

#include <vector>

// Checks two free functions that move a window frame so that it lies within one screen area, or
// within one of several. Each test is a pair of slots: the _data slot fills a table of frames,
// areas and expected corners, and Qt Test runs its partner once per row. The metatype declarations
// let these types travel through that table as column values. Expected results are top-left
// corners only, since the frame's size never changes.
Q_DECLARE_METATYPE(FitRect)
Q_DECLARE_METATYPE(FitPoint)
Q_DECLARE_METATYPE(std::vector<FitRect>)

namespace QTest {
// QCOMPARE uses this to print both points when they differ, for example "698, 100". Qt Test frees
// the string with delete[], so it must be a qstrdup copy, not a pointer into the temporary
// QByteArray.
template <> char *toString(const FitPoint &p)
{
    return qstrdup(QByteArray::number(p.x) + ", " + QByteArray::number(p.y));
}
} // namespace QTest

class TestWindowFit : public QObject {
    Q_OBJECT

private slots:
    void fitInArea_data();
    void fitInArea();
    void fitOnScreens_data();
    void fitOnScreens();
};

void TestWindowFit::fitInArea_data()
{
    // Rows must stream their values in this column order and with exactly these types.
    QTest::addColumn<FitRect>("frame");
    QTest::addColumn<FitRect>("area");
    QTest::addColumn<FitPoint>("at");

    // The window as openbox frames it at 1x: 324 x 153 and a 1, 1, 20, 1 frame.
    const int w = 326, h = 174;
    const FitRect xga{0, 0, 1024, 768};
    QTest::newRow("fits: kept") << FitRect{153, 447, w, h} << xga << FitPoint{153, 447};
    // Right and bottom edges are exclusive: 698 + 326 = 1024 still counts as inside.
    QTest::newRow("touches the bottom-right corner: kept")
        << FitRect{1024 - w, 768 - h, w, h} << xga << FitPoint{1024 - w, 768 - h};
    QTest::newRow("a pixel over the bottom: up by one")
        << FitRect{153, 768 - h + 1, w, h} << xga << FitPoint{153, 768 - h};
    QTest::newRow("640 x 480: up") << FitRect{153, 447, w, h} << FitRect{0, 0, 640, 480} << FitPoint{153, 480 - h};
    // At 2x, in the window's own pixels: the screen halves, the frame's
    // 1, 1, 20, 1 pixels count 1, 1, 10, 1, rounded up.
    QTest::newRow("1280 x 1024 at 2x: up")
        << FitRect{153, 447, 326, 164} << FitRect{0, 0, 640, 512} << FitPoint{153, 512 - 164};
    QTest::newRow("1920 x 1080 at 2x: up")
        << FitRect{153, 447, 326, 164} << FitRect{0, 0, 960, 540} << FitPoint{153, 540 - 164};
    QTest::newRow("over the right edge: left") << FitRect{900, 100, w, h} << xga << FitPoint{1024 - w, 100};
    QTest::newRow("over two edges: diagonally") << FitRect{900, 700, w, h} << xga << FitPoint{1024 - w, 768 - h};
    QTest::newRow("left of the area: right") << FitRect{-50, 100, w, h} << xga << FitPoint{0, 100};
    QTest::newRow("under a top panel: down")
        << FitRect{153, 10, w, h} << FitRect{0, 30, 1024, 738} << FitPoint{153, 30};
    QTest::newRow("beside a left panel: right")
        << FitRect{20, 447, w, h} << FitRect{48, 0, 976, 768} << FitPoint{48, 447};
    QTest::newRow("second screen, inside: kept")
        << FitRect{1200, 447, w, h} << FitRect{1024, 0, 1280, 1024} << FitPoint{1200, 447};
    QTest::newRow("second screen, over its bottom: up")
        << FitRect{1200, 900, w, h} << FitRect{1024, 0, 1280, 1024} << FitPoint{1200, 1024 - h};
    // At 650 wide in 640 no position fits, so the left edge wins and 10 pixels hang over on the
    // right. The y of 100 stays, because 100 + 320 is within 480.
    QTest::newRow("wider than the area: left edges meet")
        << FitRect{153, 100, 650, 320} << FitRect{0, 0, 640, 480} << FitPoint{0, 100};
    QTest::newRow("taller than the area: top edges meet")
        << FitRect{153, 100, w, 500} << FitRect{0, 0, 640, 480} << FitPoint{153, 0};
    QTest::newRow("exactly as large as the area")
        << FitRect{10, 10, 640, 480} << FitRect{0, 0, 640, 480} << FitPoint{0, 0};
}

void TestWindowFit::fitInArea()
{
    QFETCH(FitRect, frame);
    QFETCH(FitRect, area);
    QFETCH(FitPoint, at);
    // The leading :: is needed because the slot of the same name hides the free function inside
    // this class.
    QCOMPARE(::fitInArea(frame, area), at);
}

void TestWindowFit::fitOnScreens_data()
{
    QTest::addColumn<FitRect>("frame");
    QTest::addColumn<std::vector<FitRect>>("areas");
    QTest::addColumn<FitPoint>("at");

    const int w = 326, h = 174;
    const FitRect xga{0, 0, 1024, 768};
    QTest::newRow("one screen, fits: kept") << FitRect{153, 447, w, h} << std::vector{xga} << FitPoint{153, 447};
    QTest::newRow("one screen, over the bottom: up")
        << FitRect{153, 700, w, h} << std::vector{xga} << FitPoint{153, 768 - h};
    // RandR monitors side by side, 160 and 1024 wide: the frame straddles
    // both; seven pixels right put it wholly on the second.
    const std::vector<FitRect> narrowWide{{0, 0, 160, 768}, {160, 0, 1024, 768}};
    QTest::newRow("straddles a narrow and a wide screen: onto the wide one")
        << FitRect{153, 447, w, h} << narrowWide << FitPoint{160, 447};
    QTest::newRow("wholly on the second screen: kept") << FitRect{400, 100, w, h} << narrowWide << FitPoint{400, 100};
    const std::vector<FitRect> twoXga{xga, {1024, 0, 1024, 768}};
    QTest::newRow("mostly on the first of two: back onto it")
        << FitRect{850, 100, w, h} << twoXga << FitPoint{1024 - w, 100};
    QTest::newRow("mostly on the second of two: onto it") << FitRect{1000, 100, w, h} << twoXga << FitPoint{1024, 100};
    QTest::newRow("across two, over the bottom too: onto the one holding most, up")
        << FitRect{1000, 700, w, h} << twoXga << FitPoint{1024, 768 - h};
    // Screens of unequal shape: more of the frame's columns are on the small
    // one (247 to 79), more of its area on the large one (13746 to 13091).
    QTest::newRow("straddles a small and a large screen: onto the one holding more of its area")
        << FitRect{153, 447, w, h} << std::vector<FitRect>{{0, 0, 400, 500}, {400, 0, 1024, 768}} << FitPoint{400, 447};
    // A gap between the monitors: no part of the frame may lie in it.
    const std::vector<FitRect> gap{xga, {1100, 0, 1024, 768}};
    QTest::newRow("right edge in the gap: back onto the first")
        << FitRect{720, 100, w, h} << gap << FitPoint{1024 - w, 100};
    QTest::newRow("left edge in the gap: onto the second") << FitRect{1080, 100, w, h} << gap << FitPoint{1100, 100};
    // A gap wider than the frame, which lies wholly in it: on neither screen,
    // so the shorter move decides.
    const std::vector<FitRect> wideGap{xga, {1400, 0, 1024, 768}};
    QTest::newRow("wholly in the gap, nearer the first: onto it")
        << FitRect{1030, 100, w, h} << wideGap << FitPoint{1024 - w, 100};
    QTest::newRow("wholly in the gap, nearer the second: onto it")
        << FitRect{1064, 100, w, h} << wideGap << FitPoint{1400, 100};
    // A screen exactly as wide or as tall as the frame holds it, though
    // the frame lies mostly on a screen too small for it.
    QTest::newRow("a screen exactly as wide as the frame holds it")
        << FitRect{200, 447, w, h} << std::vector<FitRect>{{0, 0, w, 768}, {w, 0, 200, 768}} << FitPoint{0, 447};
    QTest::newRow("a screen exactly as tall as the frame holds it")
        << FitRect{153, 100, w, h} << std::vector<FitRect>{{0, 0, 1024, h}, {0, h, 1024, 100}} << FitPoint{153, 0};
    // Ties: equal shares of the frame (174 x 152 and 152 x 174 here), then
    // the shorter move, then the screen listed first.
    QTest::newRow("equal shares: the shorter move wins")
        << FitRect{850, 447, w, h} << std::vector<FitRect>{{1024, 0, 1024, 768}, {0, 0, 1024, 447 + 152}}
        << FitPoint{1024 - w, 447 + 152 - h};
    QTest::newRow("equal shares and equal moves: the screen listed first")
        << FitRect{1024 - w / 2, 100, w, h} << std::vector<FitRect>{{1024, 0, 1024, 768}, xga} << FitPoint{1024, 100};
    // Monitors of different heights, tops aligned.
    const std::vector<FitRect> tallShort{{0, 0, 1024, 1200}, {1024, 0, 1024, 600}};
    QTest::newRow("below the short screen's bottom: onto the tall one")
        << FitRect{1000, 700, w, h} << tallShort << FitPoint{1024 - w, 700};
    QTest::newRow("off every screen: the nearest place on one")
        << FitRect{3000, 100, w, h} << twoXga << FitPoint{2048 - w, 100};
    QTest::newRow("no screen holds it: onto the one holding most, edges meeting")
        << FitRect{100, 100, 650, 320} << std::vector<FitRect>{{0, 0, 640, 480}, {640, 0, 320, 240}}
        << FitPoint{0, 100};
    QTest::newRow("no screen at all: kept") << FitRect{153, 447, w, h} << std::vector<FitRect>{} << FitPoint{153, 447};
}

void TestWindowFit::fitOnScreens()
{
    QFETCH(FitRect, frame);
    QFETCH(std::vector<FitRect>, areas);
    QFETCH(FitPoint, at);
    QCOMPARE(::fitOnScreens(frame, areas), at);
}

// Generates main() without creating an application object, which suffices for tests that only pass
// plain values.
QTEST_APPLESS_MAIN(TestWindowFit)

#include "tst_windowfit.moc"
