// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "NumberText.h"

#include <QTest>

#include <string>

using numbertext::StrToInt;

namespace {
// Keeps the full length, embedded NULs included. The view owns nothing, so the array must outlive
// it.
std::string_view view(const QByteArray &a) { return {a.constData(), static_cast<std::size_t>(a.size())}; }
} // namespace

// Covers reading and writing of number texts. StrToInt is strict and returns an empty optional for
// anything it does not accept in full; IntToStr and IntToHex write unsigned 32-bit values.
class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void accepts_data();
    void accepts();
    void rejects_data();
    void rejects();
    void rejectsHugeTextsQuickly();
    void formatsDecimal_data();
    void formatsDecimal();
    void formatsHex_data();
    void formatsHex();
};

// Accepted texts have optional leading spaces, then at most one sign, then an optional hex prefix
// ($, x or 0x in either case) and at least one digit up to the end.
void TestNumberText::accepts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint32>("value");

    QTest::newRow("zero") << QByteArray("0") << 0;
    QTest::newRow("plain decimal") << QByteArray("255") << 255;
    QTest::newRow("leading spaces") << QByteArray("  255") << 255;
    QTest::newRow("plus sign") << QByteArray("+7") << 7;
    QTest::newRow("minus sign") << QByteArray("-255") << -255;
    QTest::newRow("minus zero") << QByteArray("-0") << 0;
    QTest::newRow("spaces before the sign") << QByteArray("   -12") << -12;
    QTest::newRow("many leading zeros") << QByteArray("000000000000000000042") << 42;
    QTest::newRow("int32 max") << QByteArray("2147483647") << 2147483647;
    QTest::newRow("int32 min") << QByteArray("-2147483648") << INT32_MIN;
    // Decimals above 2147483647 are taken as unsigned and returned as the signed number with the
    // same bits: 2147483648 is 0x80000000, hence INT32_MIN, and 4294967295 is -1. A plus sign does
    // not change this.
    QTest::newRow("unsigned 2147483648 as its bit pattern") << QByteArray("2147483648") << INT32_MIN;
    QTest::newRow("unsigned 4294967295 as its bit pattern") << QByteArray("4294967295") << -1;
    QTest::newRow("unsigned with plus sign") << QByteArray("+4294967294") << -2;
    QTest::newRow("dollar prefix") << QByteArray("$10") << 16;
    QTest::newRow("x prefix") << QByteArray("x1f") << 31;
    QTest::newRow("X prefix") << QByteArray("X1F") << 31;
    QTest::newRow("0x prefix") << QByteArray("0x1f") << 31;
    QTest::newRow("0X prefix") << QByteArray("0XaB") << 0xAB;
    QTest::newRow("sign then 0x") << QByteArray("+0x1f") << 31;
    QTest::newRow("hex FFFFFFFF is -1") << QByteArray("$FFFFFFFF") << -1;
    QTest::newRow("hex 80000000 is int32 min") << QByteArray("$80000000") << INT32_MIN;
    // Hex digits give the bit pattern first and the minus negates it modulo 2 to the power 32.
    // 80000000 is its own negative, and FFFFFFFF, being -1, becomes 1.
    QTest::newRow("minus hex 80000000 wraps to itself") << QByteArray("-$80000000") << INT32_MIN;
    QTest::newRow("minus hex FFFFFFFF is 1") << QByteArray("-$FFFFFFFF") << 1;
    // Leading zeros do not count towards the eight significant digits.
    QTest::newRow("hex with many leading zeros") << QByteArray("0x0000000000FFFFFFFF") << -1;
}

void TestNumberText::accepts()
{
    QFETCH(QByteArray, text);
    QFETCH(qint32, value);
    const auto read = StrToInt(view(text));
    // Checked before the dereference below; a failure leaves the test here.
    QVERIFY2(read.has_value(), "rejected");
    QCOMPARE(*read, value);
}

void TestNumberText::rejects_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("spaces only") << QByteArray("   ");
    QTest::newRow("sign alone") << QByteArray("-");
    QTest::newRow("dollar alone") << QByteArray("$");
    QTest::newRow("0x alone") << QByteArray("0x");
    QTest::newRow("x alone") << QByteArray("x");
    QTest::newRow("trailing space") << QByteArray("255 ");
    QTest::newRow("leading tab is not a space") << QByteArray("\t255");
    QTest::newRow("leading no-break space") << QByteArray("\xC2\xA0"
                                                          "255");
    QTest::newRow("space after the sign") << QByteArray("- 5");
    QTest::newRow("two signs") << QByteArray("+-5");
    QTest::newRow("sign after spaces and digits") << QByteArray("5-");
    QTest::newRow("hex digit in decimal") << QByteArray("12a");
    QTest::newRow("decimal past 4294967295") << QByteArray("4294967296");
    QTest::newRow("decimal far past the range") << QByteArray("99999999999999999999999");
    // With a minus, decimals stop at 2147483648. The unsigned range is open to unsigned or
    // plus-signed decimals, so -4294967295 is refused as well, although -$FFFFFFFF is accepted.
    QTest::newRow("negative past int32 min") << QByteArray("-2147483649");
    QTest::newRow("negative unsigned pattern") << QByteArray("-4294967295");
    // Nine significant digits, 2 to the power 32, no longer fit.
    QTest::newRow("hex past FFFFFFFF") << QByteArray("$100000000");
    // The 0 of 0x must be the first digit; after a second zero the x is just a bad character.
    QTest::newRow("zero then x after a zero") << QByteArray("00x1");
    QTest::newRow("prefix twice") << QByteArray("$$1");
    QTest::newRow("0x then dollar") << QByteArray("0x$1");
    QTest::newRow("space inside digits") << QByteArray("1 2");
    QTest::newRow("NUL after digits") << QByteArray("12\0", 3);
    // The literal is split because \012 would be read as a single octal escape, a line feed.
    QTest::newRow("NUL before digits") << QByteArray("\0"
                                                     "12",
                                                     3);
    QTest::newRow("fullwidth digits") << QByteArray("\xEF\xBC\x91\xEF\xBC\x92");
    QTest::newRow("Arabic-Indic digit") << QByteArray("\xD9\xA1");
    QTest::newRow("malformed UTF-8") << QByteArray("\xFF\xFE");
    // StrToInt refuses a hash sign, whereas HexToInt skips it and reads the digits.
    QTest::newRow("hash prefix is not a prefix") << QByteArray("#FF");
    QTest::newRow("h suffix is not a prefix") << QByteArray("FFh");
}

void TestNumberText::rejects()
{
    QFETCH(QByteArray, text);
    // Compares with nullopt, so a result of 0 does not pass for a rejection.
    QCOMPARE(StrToInt(view(text)), std::nullopt);
}

void TestNumberText::rejectsHugeTextsQuickly()
{
    // 16777216 zeros. Their number must neither overflow the value nor hide what follows: the x at
    // the very end still spoils the text, and the eight F digits behind the zeros still give -1.
    const std::string zeros(1 << 24, '0');
    QCOMPARE(StrToInt(zeros), 0);
    QCOMPARE(StrToInt(zeros + "x"), std::nullopt);
    QCOMPARE(StrToInt(std::string(1 << 24, ' ')), std::nullopt);
    QCOMPARE(StrToInt("$" + zeros + "FFFFFFFF"), -1);
}

void TestNumberText::formatsDecimal_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("zero") << 0u << QByteArray("0");
    QTest::newRow("one digit") << 7u << QByteArray("7");
    QTest::newRow("byte") << 255u << QByteArray("255");
    // The value is unsigned all the way, so the largest one is not written as -1.
    QTest::newRow("largest") << 4294967295u << QByteArray("4294967295");
}

void TestNumberText::formatsDecimal()
{
    QFETCH(quint32, value);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(numbertext::IntToStr(value)), text);
}

// minDigits is a lower bound for the filling with zeros, not a width: longer numbers keep all
// their digits.
void TestNumberText::formatsHex_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<int>("minDigits");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("zero filled to six") << 0u << 6 << QByteArray("000000");
    QTest::newRow("upper case, filled") << 0xabcu << 6 << QByteArray("000ABC");
    QTest::newRow("six digits exactly") << 0xFFFFFFu << 6 << QByteArray("FFFFFF");
    QTest::newRow("seven digits not cut") << 0x1000000u << 6 << QByteArray("1000000");
    QTest::newRow("eight digits not cut") << 0xFFFFFF01u << 6 << QByteArray("FFFFFF01");
    // Even without a minimum, zero is written as one digit and not as an empty text.
    QTest::newRow("no minimum") << 0u << 0 << QByteArray("0");
    QTest::newRow("minimum eight") << 0x1Fu << 8 << QByteArray("0000001F");
    // The minimum is limited to eight, the digits of a 32-bit value, so 20 gives 0000001F. A
    // negative one acts like none.
    QTest::newRow("minimum past eight clamps") << 0x1Fu << 20 << QByteArray("0000001F");
    QTest::newRow("negative minimum") << 0x1Fu << -3 << QByteArray("1F");
}

void TestNumberText::formatsHex()
{
    QFETCH(quint32, value);
    QFETCH(int, minDigits);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(numbertext::IntToHex(value, minDigits)), text);
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
