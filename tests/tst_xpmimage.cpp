// SPDX-FileCopyrightText: 2027 The Huevane developers
// SPDX-License-Identifier: MIT

// The window icon's XPM, read without Qt's XPM reader: the pixels Qt's
// reader gives, transparency included, and nothing for an XPM outside what
// the reader takes.

#include "XpmImage.h"

#include <QTest>

#include "huevane.xpm"

namespace {

// two by three, every kind of colour the reader takes
const char *const kinds_xpm[] = {"2 3 5 1",  ". c #CE2F20", "a c #00ff7f", "w c white", "k c black",
                                 "  c None", ".a",          "wk",          " ."};
// a character that no colour names
const char *const unnamed_xpm[] = {"2 1 1 1", ". c #CE2F20", ".x"};
// a colour by a name other than white and black
const char *const named_xpm[] = {"1 1 1 1", ". c gray50", "."};
// hex colours that are not six hex digits
const char *const signed_xpm[] = {"1 1 1 1", ". c #+12345", "."};
const char *const nonhex_xpm[] = {"1 1 1 1", ". c #12345g", "."};
// two characters a pixel
const char *const wide_xpm[] = {"1 1 1 2", ".. c #CE2F20", ".."};
// a row shorter than the width
const char *const short_xpm[] = {"3 1 1 1", ". c #CE2F20", ".."};

} // namespace

class TestXpmImage : public QObject {
    Q_OBJECT

private slots:
    void pixelsAsQtReadsThem_data();
    void pixelsAsQtReadsThem();
    void nothingOutsideWhatItReads_data();
    void nothingOutsideWhatItReads();
};

void TestXpmImage::pixelsAsQtReadsThem_data()
{
    QTest::addColumn<const char *const *>("xpm");
    QTest::newRow("the window icon") << static_cast<const char *const *>(huevane_xpm);
    QTest::newRow("hex, lower case hex, white, black and None") << static_cast<const char *const *>(kinds_xpm);
}

void TestXpmImage::pixelsAsQtReadsThem()
{
    QFETCH(const char *const *, xpm);
    const QImage expected = QImage(xpm).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(!expected.isNull());
    const QImage image = readXpm(xpm);
    QCOMPARE(image.size(), expected.size());
    QVERIFY(image.hasAlphaChannel());
    const QImage actual = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, Qt reads %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(actual.pixel(x, y), 8, 16, QLatin1Char('0'))
                                     .arg(expected.pixel(x, y), 8, 16, QLatin1Char('0'))));
}

void TestXpmImage::nothingOutsideWhatItReads_data()
{
    QTest::addColumn<const char *const *>("xpm");
    QTest::newRow("a character no colour names") << static_cast<const char *const *>(unnamed_xpm);
    QTest::newRow("a colour name other than white and black") << static_cast<const char *const *>(named_xpm);
    QTest::newRow("a sign in a hex colour") << static_cast<const char *const *>(signed_xpm);
    QTest::newRow("a hex colour with a letter past f") << static_cast<const char *const *>(nonhex_xpm);
    QTest::newRow("two characters a pixel") << static_cast<const char *const *>(wide_xpm);
    QTest::newRow("a row shorter than the width") << static_cast<const char *const *>(short_xpm);
}

void TestXpmImage::nothingOutsideWhatItReads()
{
    QFETCH(const char *const *, xpm);
    QVERIFY(readXpm(xpm).isNull());
}

QTEST_MAIN(TestXpmImage)
#include "tst_xpmimage.moc"
