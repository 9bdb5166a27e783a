// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "Commands.h"

#include <QElapsedTimer>
#include <QTest>

#include <functional>

// Runs the functions in the `commands` table on FormState values and compares the resulting states
// with expected ones. Qt Test calls each `_data` slot to fill a table of rows, then calls the slot
// of the same name without the suffix once per row, which fetches its columns by name. Conversions
// are found in the table by name, while rearrangements are called directly and looked up only to
// check their flag. The last test walks the whole table, so a newly added command is covered there
// without further work. The metatype declaration lets FormState serve as a column type in those
// rows.
Q_DECLARE_METATYPE(FormState)

namespace {

// The table's entry for `name`, or null.
const Command *named(const QByteArray &name)
{
    // Comparing a QByteArray with a C string compares the text, not the pointers. The result
    // points into the table, so the caller doesn't own it.
    for (const Command &c : commands)
        if (name == c.name)
            return &c;
    return nullptr;
}

// The table's entry for `function`, or null.
const Command *entryOf(CommandFunction function)
{
    for (const Command &c : commands)
        if (c.function == function)
            return &c;
    return nullptr;
}

// Only the hex text is set; the other fields keep FormState's defaults, which then have to come
// through a command unchanged where a row expects that.
FormState withHex(std::string hex)
{
    FormState s;
    s.hex = std::move(hex);
    return s;
}

FormState withInteger(std::string integer)
{
    FormState s;
    s.integer = std::move(integer);
    return s;
}

FormState withRgb(std::string r, std::string g, std::string b)
{
    FormState s;
    s.red = std::move(r);
    s.green = std::move(g);
    s.blue = std::move(b);
    return s;
}

FormState withSwatch(std::uint32_t colour)
{
    FormState s;
    s.swatch = colour;
    return s;
}

// `s` with the hex text replaced, for the "after" column.
FormState hexOf(FormState s, std::string hex)
{
    // `s` is a copy, so a row can pass its state as "before" and the result of this call as
    // "after" without one altering the other.
    s.hex = std::move(hex);
    return s;
}

FormState rgbOf(FormState s, std::string r, std::string g, std::string b)
{
    s.red = std::move(r);
    s.green = std::move(g);
    s.blue = std::move(b);
    return s;
}

QByteArray describe(const FormState &s)
{
    // Starting with a QByteArray makes every + a concatenation. The swatch is printed in base 16,
    // so 255 shows as ff.
    return QByteArray("hex '") + s.hex.c_str() + "' int '" + s.integer.c_str() + "' rgb '" + s.red.c_str() + "' '" +
        s.green.c_str() + "' '" + s.blue.c_str() + "' swatch " + QByteArray::number(s.swatch, 16);
}

} // namespace

// Qt Test finds the tests as private slots and runs them in order of declaration. Each `_data`
// name must match its test exactly, or the test would run without its rows.
class TestCommands : public QObject {
    Q_OBJECT
private slots:
    void conversions_data();
    void conversions();
    void rearrangements_data();
    void rearrangements();
    void pairsPermuteSixCharacterTexts_data();
    void pairsPermuteSixCharacterTexts();
    void badInputIsHandledInLinearTime_data();
    void badInputIsHandledInLinearTime();
};

void TestCommands::conversions_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<FormState>("before");
    QTest::addColumn<FormState>("after");

    // A row that expects no change passes the same state as `before` and `after`.
    auto row = [](const char *name, const char *command, FormState before, FormState after) {
        QTest::newRow(name) << QByteArray(command) << before << after;
    };

    FormState s;
    s = withHex("0000FF");
    row("hex to RGB: red", "hexToRgb", s, rgbOf(s, "255", "0", "0"));
    // Red is the lowest byte: 0x123456 splits into 0x56 = 86, 0x34 = 52 and 0x12 = 18.
    s = withHex("123456");
    row("hex to RGB: three bytes", "hexToRgb", s, rgbOf(s, "86", "52", "18"));
    s = withHex("FFFFFFFF");
    row("hex to RGB: top byte ignored", "hexToRgb", s, rgbOf(s, "255", "255", "255"));
    // Empty hex reads as zero. The components start at 9 so that a command which did nothing would
    // fail the row.
    s = withHex("");
    row("hex to RGB: empty hex", "hexToRgb", rgbOf(s, "9", "9", "9"), rgbOf(s, "0", "0", "0"));

    s = withRgb("255", "0", "0");
    row("RGB to hex: red", "rgbToHex", s, hexOf(s, "0000FF"));
    s = withRgb("86", "52", "18");
    row("RGB to hex: three bytes", "rgbToHex", s, hexOf(s, "123456"));
    // Each component keeps its low 8 bits: 256 becomes 00 and -1 becomes FF. Blue is the highest
    // of the three bytes, hence FF0000.
    s = withRgb("256", "0", "-1");
    row("RGB to hex: bytes cut to 8 bits", "rgbToHex", s, hexOf(s, "FF0000"));
    // 300 is 0x12C, which leaves 2C for red, and the $ prefix marks hexadecimal, so $10 gives 10
    // for green.
    s = withRgb("300", "$10", "0");
    row("RGB to hex: 300 and a hex byte", "rgbToHex", s, hexOf(s, "00102C"));
    s = withRgb("4294967295", "0", "0");
    row("RGB to hex: unsigned text as -1", "rgbToHex", s, hexOf(s, "0000FF"));
    // One unreadable component is enough to leave the whole state as it was. This row and the next
    // two spoil blue, green and red in turn.
    s = withRgb("255", "0", "12a");
    row("RGB to hex: bad blue, unchanged", "rgbToHex", s, s);
    s = withRgb("255", "", "0");
    row("RGB to hex: empty green, unchanged", "rgbToHex", s, s);
    s = withRgb("x", "0", "0");
    row("RGB to hex: bad red read last, unchanged", "rgbToHex", s, s);

    s = withHex("0000FF");
    // The lambda is called on the spot: it copies `s` and changes the one field the command should
    // write.
    row("hex to int: 255", "hexToInteger", s, [&] {
        auto a = s;
        a.integer = "255";
        return a;
    }());
    s = withHex("FFFFFFFF");
    row("hex to int: unsigned, never -1", "hexToInteger", s, [&] {
        auto a = s;
        a.integer = "4294967295";
        return a;
    }());
    // The 7 makes the written 0 visible, as in the empty hex row for RGB.
    s = withHex("");
    s.integer = "7";
    row("hex to int: empty hex", "hexToInteger", s, [&] {
        auto a = s;
        a.integer = "0";
        return a;
    }());

    s = withInteger("255");
    row("int to hex: 255", "integerToHex", s, hexOf(s, "0000FF"));
    s = withInteger("  255");
    row("int to hex: leading spaces", "integerToHex", s, hexOf(s, "0000FF"));
    s = withInteger("255 ");
    row("int to hex: trailing space, unchanged", "integerToHex", s, s);
    s = withInteger("-1");
    row("int to hex: -1", "integerToHex", s, hexOf(s, "FFFFFFFF"));
    // Negative numbers become their 32-bit two's complement pattern: 0x100000000 - 0xFF =
    // 0xFFFFFF01.
    s = withInteger("-255");
    row("int to hex: -255", "integerToHex", s, hexOf(s, "FFFFFF01"));
    // Six digits are a minimum, not a fixed width: 16777216 is 0x1000000 and gets seven, with no
    // padding to eight.
    s = withInteger("16777216");
    row("int to hex: seven digits", "integerToHex", s, hexOf(s, "1000000"));
    s = withInteger("-2147483648");
    row("int to hex: int32 min", "integerToHex", s, hexOf(s, "80000000"));
    // The same pattern as the row before: integer text is accepted both as signed and as unsigned
    // 32-bit, so -2147483648 and 2147483648 both give 80000000.
    s = withInteger("2147483648");
    row("int to hex: 2147483648 as its pattern", "integerToHex", s, hexOf(s, "80000000"));
    s = withInteger("4294967295");
    row("int to hex: reads back its own 4294967295", "integerToHex", s, hexOf(s, "FFFFFFFF"));
    // 2^32 is the first value that doesn't fit. It is rejected rather than cut, unlike an RGB
    // component of 256.
    s = withInteger("4294967296");
    row("int to hex: past 32 bits, unchanged", "integerToHex", s, s);
    // A sign may stand before the prefix; 0x1f is 31, written back in upper case and padded to
    // 00001F.
    s = withInteger("+0x1f");
    row("int to hex: +0x1f", "integerToHex", s, hexOf(s, "00001F"));
    s = withInteger("$FFFFFFFF");
    row("int to hex: $FFFFFFFF", "integerToHex", s, hexOf(s, "FFFFFFFF"));
    s = withInteger("0x");
    row("int to hex: prefix alone, unchanged", "integerToHex", s, s);

    s = withHex("0000FF");
    row("hex to swatch: red", "hexToSwatch", s, [&] {
        auto a = s;
        a.swatch = 255;
        return a;
    }());
    // Lower-case digits are read too, and the top byte is kept here, whereas hexToRgb ignores it.
    s = withHex("ff00000f");
    row("hex to swatch: all 32 bits", "hexToSwatch", s, [&] {
        auto a = s;
        a.swatch = 0xFF00000F;
        return a;
    }());
    s = withSwatch(255);
    row("swatch to hex: red", "swatchToHex", s, hexOf(s, "0000FF"));
    s = withSwatch(0xFF00000F);
    row("swatch to hex: eight digits back", "swatchToHex", s, hexOf(s, "FF00000F"));
    // Starts from a default state with its hex emptied and expects the default state back, so the
    // default hex text must be the one swatchToHex writes for the default swatch.
    row("swatch to hex: black at start", "swatchToHex", hexOf(FormState{}, ""), FormState{});
}

void TestCommands::conversions()
{
    QFETCH(QByteArray, command);
    QFETCH(FormState, before);
    QFETCH(FormState, after);
    const Command *c = named(command);
    // QVERIFY2 returns from the slot on failure, so a name that isn't in the table ends the row
    // before `c` is dereferenced.
    QVERIFY2(c, command + " is not in the table");
    QVERIFY2(!c->rearrangesHex, command + " is a conversion, yet the table has it rearrange");
    FormState s = before;
    c->function(s);
    QVERIFY2(s == after, describe(s) + "\n   expected " + describe(after));
}

void TestCommands::rearrangements_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QByteArray>("right");
    QTest::addColumn<QByteArray>("left");
    QTest::addColumn<QByteArray>("swap");

    QTest::newRow("0 chars: padded") << QByteArray("") << QByteArray("000000") << QByteArray("000000")
                                     << QByteArray("000000");
    // Short text is padded with zeros on the left, so AB becomes 0000AB. Right puts the last two
    // characters before the first four (AB0000), left puts the last four before the first two
    // (00AB00), and swap exchanges the outer pairs (AB0000).
    QTest::newRow("2 chars: padded") << QByteArray("AB") << QByteArray("AB0000") << QByteArray("00AB00")
                                     << QByteArray("AB0000");
    QTest::newRow("3 chars: padded") << QByteArray("ABC") << QByteArray("BC000A") << QByteArray("0ABC00")
                                     << QByteArray("BC0A00");
    QTest::newRow("6 chars") << QByteArray("AABBCC") << QByteArray("CCAABB") << QByteArray("BBCCAA")
                             << QByteArray("CCBBAA");
    QTest::newRow("6 chars: red") << QByteArray("0000FF") << QByteArray("FF0000") << QByteArray("00FF00")
                                  << QByteArray("FF0000");
    QTest::newRow("6 chars: blue") << QByteArray("FF0000") << QByteArray("00FF00") << QByteArray("0000FF")
                                   << QByteArray("0000FF");
    QTest::newRow("6 chars: case kept") << QByteArray("abcdef") << QByteArray("efabcd") << QByteArray("cdefab")
                                        << QByteArray("efcdab");
    QTest::newRow("6 chars: equal pairs")
        << QByteArray("ABABAB") << QByteArray("ABABAB") << QByteArray("ABABAB") << QByteArray("ABABAB");
    // Which characters are lost depends on the command, because each counts from both ends. Right
    // takes FG and ABCD and swap takes FG, CD and AB, so both lose E; left takes DEFG and AB and
    // loses C.
    QTest::newRow("7 chars: middle dropped")
        << QByteArray("ABCDEFG") << QByteArray("FGABCD") << QByteArray("DEFGAB") << QByteArray("FGCDAB");
    QTest::newRow("8 chars: middle dropped")
        << QByteArray("ABCDEFGH") << QByteArray("GHABCD") << QByteArray("EFGHAB") << QByteArray("GHCDAB");
    QTest::newRow("8 chars: FFFFFFFF") << QByteArray("FFFFFFFF") << QByteArray("FFFFFF") << QByteArray("FFFFFF")
                                       << QByteArray("FFFFFF");
    QTest::newRow("non-digits moved like digits")
        << QByteArray("G1") << QByteArray("G10000") << QByteArray("00G100") << QByteArray("G10000");
    // Two-, three- and four-byte characters count as one character each.
    QTest::newRow("non-ASCII: 3 chars padded") << QByteArray("\xD0\x96\xE2\x82\xAC\xF0\x9F\x98\x80")
                                               << QByteArray("\xE2\x82\xAC\xF0\x9F\x98\x80"
                                                             "000\xD0\x96")
                                               << QByteArray("0\xD0\x96\xE2\x82\xAC\xF0\x9F\x98\x80"
                                                             "00")
                                               << QByteArray("\xE2\x82\xAC\xF0\x9F\x98\x80"
                                                             "0\xD0\x96"
                                                             "00");
    // The literals are split because a \x escape takes in every hex digit after it: written
    // together, \x90 and BCDEF would form a single escape.
    QTest::newRow("non-ASCII: 7 chars") << QByteArray("\xD0\x90"
                                                      "BCDEF\xD0\x96")
                                        << QByteArray("F\xD0\x96\xD0\x90"
                                                      "BCD")
                                        << QByteArray("DEF\xD0\x96\xD0\x90"
                                                      "B")
                                        << QByteArray("F\xD0\x96"
                                                      "CD\xD0\x90"
                                                      "B");
    // One character of three or four bytes (in the field, beyond the BMP,
    // a surrogate pair), then ABCDE: each command moves it whole.
    const auto firstThenABCDE = [](const char *name, const QByteArray &c) {
        // With `c` counted as one character the text has exactly six, so nothing is padded or
        // dropped. Counting bytes instead would cut `c` apart.
        QTest::newRow(name) << c + "ABCDE" << QByteArray("DE") + c + "ABC" << QByteArray("BCDE") + c + "A"
                            << QByteArray("DEBC") + c + "A";
    };
    firstThenABCDE("U+FF11 fullwidth digit one, 3 bytes", "\xEF\xBC\x91");
    firstThenABCDE("U+30BF katakana ta, 3 bytes", "\xE3\x82\xBF");
    firstThenABCDE("U+10348 gothic hwair, 4 bytes", "\xF0\x90\x8D\x88");
    firstThenABCDE("U+E0067 tag g, 4 bytes", "\xF3\xA0\x81\xA7");
    firstThenABCDE("U+10FFFF the last code point, 4 bytes", "\xF4\x8F\xBF\xBF");
    // FF can't occur in UTF-8, and C3 needs a continuation byte but is followed by A. Each counts
    // as one character, which makes six in all.
    QTest::newRow("malformed bytes move as one each") << QByteArray("\xFF\xC3"
                                                                    "ABCD")
                                                      << QByteArray("CD\xFF\xC3"
                                                                    "AB")
                                                      << QByteArray("ABCD\xFF\xC3") << QByteArray("CDAB\xFF\xC3");
    // The explicit length is needed because QByteArray would otherwise end the text at the first
    // NUL.
    QTest::newRow("NUL is a character") << QByteArray("\0\0ABCD", 6) << QByteArray("CD\0\0AB", 6)
                                        << QByteArray("ABCD\0\0", 6) << QByteArray("CDAB\0\0", 6);
}

void TestCommands::rearrangements()
{
    QFETCH(QByteArray, hex);
    QFETCH(QByteArray, right);
    QFETCH(QByteArray, left);
    QFETCH(QByteArray, swap);
    const std::tuple<CommandFunction, const char *, QByteArray> cases[] = {
        {rotateRight, "rotate right", right}, {rotateLeft, "rotate left", left}, {swapRedBlue, "swap", swap}};
    for (const auto &[command, name, result] : cases) {
        const Command *entry = entryOf(command);
        QVERIFY2(entry && entry->rearrangesHex, QByteArray(name) + ": the table has it as a conversion");
        FormState s = withHex(hex.toStdString());
        // Values other than zero in the fields a rearrangement shouldn't touch, so that clearing
        // or recomputing them fails the comparison.
        s.integer = "42";
        s.swatch = 7;
        FormState expected = s;
        expected.hex = result.toStdString();
        command(s);
        QVERIFY2(s == expected, QByteArray(name) + ": got '" + s.hex.c_str() + "'");
    }
}

void TestCommands::pairsPermuteSixCharacterTexts_data()
{
    QTest::addColumn<QByteArray>("hex");
    // The texts must have exactly six characters, since padding or dropping would keep the
    // sequences from leading back to the start. Their pairs also differ, which the last check of
    // the test relies on.
    QTest::newRow("digits") << QByteArray("12AB9f");
    QTest::newRow("Cyrillic and emoji") << QByteArray("\xD0\x96"
                                                      "1\xF0\x9F\x98\x80"
                                                      "2\xE2\x82\xAC"
                                                      "3");
    QTest::newRow("blanks and punctuation") << QByteArray(" #-+ .");
}

// On six characters the rearrangements only permute the pairs.
void TestCommands::pairsPermuteSixCharacterTexts()
{
    QFETCH(QByteArray, hex);
    const FormState start = withHex(hex.toStdString());
    const std::pair<const char *, std::vector<CommandFunction>> identities[] = {
        {"three rotations right", {rotateRight, rotateRight, rotateRight}},
        {"three rotations left", {rotateLeft, rotateLeft, rotateLeft}},
        {"right then left", {rotateRight, rotateLeft}},
        {"left then right", {rotateLeft, rotateRight}},
        {"two swaps", {swapRedBlue, swapRedBlue}},
    };
    for (const auto &[name, sequence] : identities) {
        FormState s = start;
        for (CommandFunction c : sequence)
            c(s);
        QVERIFY2(s == start, name);
    }
    // Functions that did nothing would satisfy all the identities above, so one rotation must
    // actually change the text.
    FormState once = start;
    rotateRight(once);
    QVERIFY(once != start);
}

void TestCommands::badInputIsHandledInLinearTime_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("megabyte of digits") << QByteArray(1 << 20, '7');
    QTest::newRow("megabyte of NUL") << QByteArray(1 << 20, '\0');
    // C3 opens a two-byte sequence that the next C3 doesn't complete, so the text is malformed
    // from start to end.
    QTest::newRow("megabyte of malformed UTF-8") << QByteArray(1 << 20, '\xC3');
    // Four bytes repeated 2^18 times make the same 2^20 bytes as the other rows, but a quarter of
    // the characters.
    QTest::newRow("megabyte of emoji") << QByteArray("\xF0\x9F\x98\x80").repeated(1 << 18);
}

// Every command on every field filled with the same huge text: results are
// sane and a megabyte takes well under a second (quadratic work would not).
void TestCommands::badInputIsHandledInLinearTime()
{
    QFETCH(QByteArray, text);
    const std::string t = text.toStdString();
    QElapsedTimer timer;
    timer.start();
    for (const Command &command : commands) {
        const char *name = command.name;
        // Built anew for each command; otherwise a rearrangement would leave a six-character hex
        // text and the commands after it would have little to do.
        FormState s{t, t, t, t, t, 0x12345678};
        command.function(s);
        if (command.rearrangesHex) {
            // six characters: at most 24 bytes, and what came in was whole
            QVERIFY2(s.hex.size() >= 6 && s.hex.size() <= 24, name);
            // Valid output is demanded only for valid input, which exempts the row of C3 bytes.
            QVERIFY2(QByteArray::fromStdString(s.hex).isValidUtf8() || !text.isValidUtf8(), name);
        }
    }
    // The limit covers the whole loop, including the copying of the text into five fields for each
    // command.
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed()) + " ms"));
}

// Supplies a main() that creates no application object. The moc output included after it is needed
// because a class with Q_OBJECT is defined in a source file.
QTEST_APPLESS_MAIN(TestCommands)
#include "tst_commands.moc"
