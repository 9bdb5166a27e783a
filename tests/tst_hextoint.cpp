// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "CommonEx.h"

#include <QTest>

#include <string>

// Pins down how HexToInt reads a text: the 22 ASCII hex digits count, any other byte is skipped,
// and the result is an unsigned 32-bit number made of the last eight digits. A table gives exact
// values for chosen texts, while a second test inserts the other byte values at every position of
// one text and expects the same result.
class TestHexToInt : public QObject {
    Q_OBJECT
private slots:
    void reads_data();
    void reads();
    void resultIgnoresSkippedBytes();
};

void TestHexToInt::reads_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<quint32>("value");

    // There is no error result, so a text without digits cannot be told from one that says 0.
    QTest::newRow("empty") << QByteArray("") << 0x0u;
    QTest::newRow("no digits: blanks and punctuation") << QByteArray(" \t.,;:!?") << 0x0u;
    QTest::newRow("no digits: letters past F") << QByteArray("GHIJKLMNOPQRSTUVWXYZghijxyz") << 0x0u;
    // These look like digits or letters, but none of their UTF-8 bytes is an ASCII hex digit.
    QTest::newRow("no digits: Cyrillic a and fullwidth A") << QByteArray("\xD0\xB0\xEF\xBC\xA1") << 0x0u;
    QTest::newRow("no digits: Arabic-Indic and fullwidth digits") << QByteArray("\xD9\xA1\xD9\xA2\xEF\xBC\x91") << 0x0u;
    QTest::newRow("small letters") << QByteArray("ff8000") << 0xFF8000u;
    QTest::newRow("capital letters") << QByteArray("FF8000") << 0xFF8000u;
    QTest::newRow("every digit value") << QByteArray("01234567") << 0x01234567u;
    QTest::newRow("every letter value") << QByteArray("89abCDef") << 0x89ABCDEFu;
    QTest::newRow("hash prefix skipped") << QByteArray("#FF") << 0xFFu;
    QTest::newRow("dollar prefix skipped") << QByteArray("$FF") << 0xFFu;
    QTest::newRow("0x: zero counts, x skipped") << QByteArray("0x1F") << 0x1Fu;
    QTest::newRow("0X: zero counts, X skipped") << QByteArray("0X1F") << 0x1Fu;
    QTest::newRow("separators inside, no shift") << QByteArray("FF 00 80") << 0xFF0080u;
    QTest::newRow("minus skipped, never negative") << QByteArray("-1") << 0x1u;
    // Each digit moves the value up by four bits, so the ninth pushes the first out at the top:
    // 12345678 followed by 9 gives 23456789.
    QTest::newRow("nine digits keep the last eight") << QByteArray("123456789") << 0x23456789u;
    QTest::newRow("1FFFFFFFF keeps FFFFFFFF") << QByteArray("1FFFFFFFF") << 0xFFFFFFFFu;
    QTest::newRow("eight F digits, the largest") << QByteArray("FFFFFFFF") << 0xFFFFFFFFu;
    // The explicit length of 5 keeps the bytes behind the first NUL in the text.
    QTest::newRow("NUL bytes skipped") << QByteArray("A\0B\0C", 5) << 0xABCu;
    QTest::newRow("malformed UTF-8 skipped") << QByteArray("\xFF"
                                                           "1\xC0\x80"
                                                           "2\xED\xA0\x80")
                                             << 0x12u;
    QTest::newRow("UTF-8 letters between digits") << QByteArray("1\xD0\x81"
                                                                "2\xE2\x82\xAC"
                                                                "3")
                                                  << 0x123u;
}

void TestHexToInt::reads()
{
    QFETCH(QByteArray, text);
    QFETCH(quint32, value);
    // The view is built from pointer and size, so a NUL does not end the text early.
    QCOMPARE(HexToInt(std::string_view(text.constData(), static_cast<std::size_t>(text.size()))), value);
}

// A skipped byte inserted anywhere must not move the result; every byte value
// that is not one of the 22 digits is tried at every position of a text.
void TestHexToInt::resultIgnoresSkippedBytes()
{
    // Ten digits, two more than the result holds: expected comes from B0c1D2eF. It is computed by
    // HexToInt itself, so this test shows that the result stays constant, while the table above
    // checks values.
    const std::string base = "9aB0c1D2eF";
    const std::uint32_t expected = HexToInt(base);
    const std::string digits = "0123456789ABCDEFabcdef";
    // The counter is an int because a char cannot reach 256 and the loop would not end.
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        if (digits.find(c) != std::string::npos)
            continue;
        // Includes at == base.size(), which appends the byte after the last digit: eleven
        // positions in all.
        for (std::size_t at = 0; at <= base.size(); ++at) {
            std::string text = base;
            // The overload with a count inserts NUL like any other byte.
            text.insert(at, 1, c);
            if (HexToInt(text) != expected)
                QFAIL(qPrintable(QString("byte %1 at %2 changed the result").arg(b).arg(at)));
        }
    }
}

QTEST_APPLESS_MAIN(TestHexToInt)
#include "tst_hextoint.moc"
