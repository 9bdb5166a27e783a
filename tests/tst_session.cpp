// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

// A long random session on the real window: typing, pasting, deleting,
// clicking every button and picking colours, with the window checked after
// every action against the commands run on the same inputs.
// HUEVANE_SESSION_SEED and HUEVANE_SESSION_ACTIONS replay or lengthen a run.

#include "ColourDialogWindow.h"
#include "ColourGrid.h"
#include "Commands.h"
#include "FormTest.h"
#include "SysColors.h"
#include "TButton.h"
#include "TEdit.h"
#include "TShape.h"
#include "Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <array>
#include <vector>

#ifdef Q_OS_WIN
#include "SystemColourDialog.h"
#endif

using colordialog::ColourDialogWindow;

namespace {

// Taken from the table itself, so a command added there gets its row, its button slot and its
// share of the random clicks.
constexpr int commandCount = static_cast<int>(std::size(commands));

// Counts code points, not UTF-16 units: a character that needs a surrogate pair is one here but
// two in size(). The six-character limit of the hex field is measured this way.
qsizetype characters(const QString &s) { return s.toUcs4().size(); }

// One line for failure messages, with the texts in the order of FormState.
QString describe(const FormState &s)
{
    // A long paste would flood the message, so a text over 24 units is cut and its full size
    // added: 300 characters appear as the first 24 and "...(300)".
    auto cut = [](const std::string &t) {
        QString q = QString::fromStdString(t);
        return q.size() > 24 ? q.left(24) + QString("...(%1)").arg(q.size()) : q;
    };
    // Eight digits show the swatch's top byte as well, which a six-digit colour would hide.
    return QString("hex '%1' int '%2' rgb '%3' '%4' '%5' swatch %6")
        .arg(cut(s.hex), cut(s.integer), cut(s.red), cut(s.green), cut(s.blue))
        .arg(s.swatch, 8, 16, QLatin1Char('0'));
}

} // namespace

// The window is checked against a model: a FormState read from the widgets, changed by the same
// command table, must equal the window after the real action. randomSession draws the actions
// through act(), which types, clicks a button or picks a colour. The helpers report by return
// value, empty for success, and leave the description of the action in what, so that one place can
// print seed, step, action and error together.
class TestSession : public FormTest {
    Q_OBJECT

    QRandomGenerator rng;
    TEdit *edits[5] = {};                // Edit1, Edit5, Edit2, Edit3, Edit4: FormState's order
    TButton *buttons[commandCount] = {}; // ButtonN runs the table's command N
    TShape *swatch = nullptr;

    // Gives 0 to n - 1; n has to be positive. The random choices all draw from the one generator,
    // so a draw added or removed anywhere changes every later action of a given seed.
    int below(int n) { return static_cast<int>(rng.bounded(static_cast<quint32>(n))); }

    // Reads the whole window afresh. The values are listed in the order of FormState's members, so
    // the integer field, Edit5, comes second.
    FormState state() const
    {
        return {edits[0]->text().toStdString(), edits[1]->text().toStdString(), edits[2]->text().toStdString(),
                edits[3]->text().toStdString(), edits[4]->text().toStdString(), swatch->brushColor()};
    }

    QString randomText(int maxLength);
    // Does one random action and checks its outcome. The result is empty when all is well, else
    // what went wrong; what is filled in either way.
    QString act(QString &what);
    QString typeInto(TEdit *edit, QString &what);
    QString pickColour(QString &what);
    QString picked(bool opened, const FormState &before, bool confirm, QColor chosen, Qt::MouseButton button,
                   QString &what);

private slots:
    void eachButtonRunsItsCommand_data();
    void eachButtonRunsItsCommand();
    void randomSession();
};

void TestSession::eachButtonRunsItsCommand_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < commandCount; ++i)
        QTest::newRow(qPrintable(QString("Button%1 runs %2").arg(i + 1).arg(commands[i].name))) << i;
}

// From a state where each command gives a result of its own, so a button
// bound to another command shows.
void TestSession::eachButtonRunsItsCommand()
{
    // The expected result comes from running the command on a plain FormState; then the same start
    // is put into the widgets and the button is clicked.
    QFETCH(int, index);
    const FormState start{"123456", "255", "1", "2", "3", 0xABCDEF};
    std::vector<FormState> results;
    for (const Command &c : commands) {
        FormState s = start;
        c.function(s);
        // A command that left the start as it was could not be told from a button that does
        // nothing.
        QVERIFY2(s != start, c.name);
        results.push_back(s);
    }
    // The result must occur once in the list, its own entry; otherwise a button bound to another
    // command could pass.
    QCOMPARE(std::count(results.begin(), results.end(), results[std::size_t(index)]), 1);

    // Names and texts run in parallel: entry i of one belongs to entry i of the other.
    const char *editNames[] = {"Edit1", "Edit5", "Edit2", "Edit3", "Edit4"};
    const std::string *texts[] = {&start.hex, &start.integer, &start.red, &start.green, &start.blue};
    for (int i = 0; i < 5; ++i)
        child<TEdit>(editNames[i])->setText(QString::fromStdString(*texts[i]));
    child<TShape>("Shape1")->setBrushColor(start.swatch);
    auto *button = child<TButton>(qPrintable(QString("Button%1").arg(index + 1)));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());

    const auto text = [this](const char *name) { return child<TEdit>(name)->text().toStdString(); };
    const FormState now{text("Edit1"), text("Edit5"), text("Edit2"),
                        text("Edit3"), text("Edit4"), child<TShape>("Shape1")->brushColor()};
    // The complete state is compared, so a command that also touched some other field or the
    // swatch fails here.
    QVERIFY2(now == results[std::size_t(index)],
             qPrintable("got      " + describe(now) + "\n  expected " + describe(results[std::size_t(index)])));
}

// maxLength bounds only the texts drawn from the pool; the number forms have lengths of their own,
// up to 11 characters for -2147483648.
QString TestSession::randomText(int maxLength)
{
    // Mostly pieces the commands read, so that texts are often accepted.
    switch (below(6)) {
    case 0: return QString::number(static_cast<qint32>(rng.generate()));
    // From -20 to 279, so values fall on both sides of the range 0 to 255.
    case 1: return QString::number(below(300) - 20);
    case 2: return QStringLiteral("$") + QString::number(rng.generate(), 16);
    // The masks give up to six or up to eight digits. Leading zeros are not written, so shorter
    // texts come up too.
    case 3: return QString::number(rng.generate() & (below(2) ? 0xFFFFFFu : 0xFFFFFFFFu), 16).toUpper();
    default: break;
    }
    static const QString pool = QString::fromUtf8(
        "0123456789abcdefABCDEF0123456789 +-$xX#GgZz.,\t"
        "\xD0\x96\xD0\xB0\xE2\x82\xAC\xEF\xBC\xA1\xD9\xA1\xCC\x81\xC3\xA9\xF0\x9F\x98\x80\xF0\x9F\x8E\xA8");
    // Drawn by code point, so that a character made of two UTF-16 units is never split into half a
    // pair.
    const QList<uint> chars = pool.toUcs4();
    QString out;
    const int n = 1 + below(maxLength);
    for (int i = 0; i < n; ++i) {
        const char32_t c = chars[below(static_cast<int>(chars.size()))];
        out += QString::fromUcs4(&c, 1);
    }
    return out;
}

// First places the cursor or a selection, then changes the text at that spot in one of four ways.
// It checks nothing itself and returns empty; act() compares the fields afterwards.
QString TestSession::typeInto(TEdit *edit, QString &what)
{
    edit->setFocus();
    const int length = static_cast<int>(edit->text().size());
    switch (below(4)) {
    // length + 1 places, because the cursor may also stand behind the last character.
    case 0: edit->setCursorPosition(below(length + 1)); break;
    case 1: edit->selectAll(); break;
    case 2: {
        const int from = below(length + 1);
        // The length may be anything from nothing to the end of the text: with 6 characters and
        // from 4 it is 0, 1 or 2.
        edit->setSelection(from, below(length - from + 1));
        break;
    }
    default: edit->end(false); break;
    }

    // Of ten draws five type keys, one composes, three paste and one deletes.
    const int kind = below(10);
    if (kind < 5) { // keys, one character each
        const QString text = randomText(8);
        what = QString("type '%1' into %2").arg(text, edit->objectName());
        const QList<uint> chars = text.toUcs4();
        for (uint c : chars) {
            const char32_t cp = c;
            // The event carries the text with key code 0, since many of these characters have no
            // key. A character of two units goes in one event, as one character.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUcs4(&cp, 1));
            QApplication::sendEvent(edit, &press);
        }
    } else if (kind < 6) { // an input method commits a whole string
        const QString text = randomText(6);
        what = QString("compose '%1' into %2").arg(text, edit->objectName());
        // A committed string reaches the field without key events and all at once, so it tries the
        // field's limits by another road than typing.
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(edit, &event);
    } else if (kind < 9) { // paste, sometimes a very long one
        // About one paste in twenty is repeated up to 20000 times.
        QString text = randomText(12);
        if (below(20) == 0)
            text = text.repeated(1 + below(20000));
        // Only the size is named, as the text may be too long to print.
        what = QString("paste %1 characters into %2").arg(text.size()).arg(edit->objectName());
        QApplication::clipboard()->setText(text);
        // The paste shortcut is used so that the field's own paste handling runs, not setText.
        QTest::keySequence(edit, QKeySequence::Paste);
    } else {
        what = QString("delete in %1").arg(edit->objectName());
        QTest::keyClick(edit, below(2) ? Qt::Key_Backspace : Qt::Key_Delete);
    }
    return {};
}

// Opens the dialog with a random mouse button, chooses a colour and confirms or cancels at random.
// Both dialogs, the system's and Qt's, end in picked() for the same checks.
QString TestSession::pickColour(QString &what)
{
    const FormState before = state();
    const Qt::MouseButton button = std::array{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}[below(3)];
    const bool confirm = below(2);
    QColor chosen;
    // From 1 to 63 both ways, which lies inside the one-pixel border of the 65 by 65 swatch.
    const QPoint at(1 + below(63), 1 + below(63));
#ifdef Q_OS_WIN
    // Asked at run time as well, since a Windows build can run on another Qt platform, where the
    // Qt dialog below is used.
    if (QGuiApplication::platformName() == QLatin1String("windows")) {
        // The system's own dialog: a colour typed into its fields.
        const QColor typed(below(256), below(256), below(256));
        const bool opened = systemdialog::pick(swatch, button, at, [&](HWND dialog) {
            systemdialog::typeColour(dialog, typed);
            // What the dialog shows is taken as the choice, not what was typed, so the swatch is
            // held to the colour the user would see.
            chosen = systemdialog::shownColour(dialog);
            systemdialog::press(dialog, confirm ? IDOK : IDCANCEL);
        });
        return picked(opened, before, confirm, chosen, button, what);
    }
#endif
    const bool opened = pick(
        button,
        [&](ColourDialogWindow *dialog) {
            // Half the choices click one of the 48 basic colours, half type a colour as text.
            if (below(2)) {
                auto *basic = dialog->findChild<colordialog::ColourGrid *>(QStringLiteral("basicColours"));
                QTest::mouseClick(basic, Qt::LeftButton, {}, basic->cellRect(below(48)).center());
            } else {
                auto *html = dialog->findChild<QLineEdit *>(QStringLiteral("html"));
                html->setFocus();
                html->selectAll();
                // Padded to six digits, so 0x1a2b is typed as #001a2b.
                QTest::keyClicks(html, QString("#%1").arg(rng.generate() & 0xFFFFFF, 6, 16, QLatin1Char('0')));
            }
            // Read before the dialog closes. If no dialog opens, chosen stays invalid, but
            // picked() then returns before using it.
            chosen = dialog->currentColour();
            if (confirm)
                dialog->accept();
            else
                dialog->reject();
        },
        at);
    return picked(opened, before, confirm, chosen, button, what);
}

// The shared end of a pick: only a confirmed one may change the swatch, and neither kind may
// change a text field.
QString TestSession::picked(bool opened, const FormState &before, bool confirm, QColor chosen, Qt::MouseButton button,
                            QString &what)
{
    // The button is let go before the next action, so that none begins with it held down.
    QTest::mouseRelease(swatch, button);
    what = QString("pick %1 with button %2").arg(confirm ? "confirmed" : "cancelled").arg(int(button));
    if (!opened)
        return QStringLiteral("the swatch opened no dialog");
    FormState expected = before;
    if (confirm)
        expected.swatch = rgbToColour(chosen);
    if (state() != expected)
        return "after pick: " + describe(state()) + "\n  expected " + describe(expected);
    return {};
}

// Of 100 rolls 45 edit a field, 50 click a command button and 5 pick a colour.
QString TestSession::act(QString &what)
{
    const FormState before = state();
    const int roll = below(100);
    if (roll < 45) {
        TEdit *edit = edits[below(5)];
        const bool isHex = edit == edits[0];
        const qsizetype hexBefore = characters(edits[0]->text());
        if (QString e = typeInto(edit, what); !e.isEmpty())
            return e;
        // only that field changed, and the hex field grew past six by no edit
        FormState now = state(), others = before;
        const int index = static_cast<int>(std::find(std::begin(edits), std::end(edits), edit) - edits);
        // The pointers stand in the order of edits, so the index of the edited field finds its
        // text in both states. For Edit2 the index is 2, the red text: it is copied into others,
        // and all the rest must then equal the state before.
        std::string *fields[] = {&others.hex, &others.integer, &others.red, &others.green, &others.blue};
        std::string *nowFields[] = {&now.hex, &now.integer, &now.red, &now.green, &now.blue};
        *fields[index] = *nowFields[index];
        if (now != others)
            return "an edit changed another field: " + describe(now);
        if (isHex) {
            const qsizetype after = characters(edits[0]->text());
            // A command may have left more than six characters. An edit may keep such a length but
            // not add to it: from 8 it may stay 8, from 4 it may rise to 6.
            if (after > std::max<qsizetype>(6, hexBefore))
                return QString("hex field grew from %1 to %2 characters").arg(hexBefore).arg(after);
        }
        return {};
    }
    if (roll < 95) {
        const int b = below(commandCount);
        // Written before the click, as the message must show the inputs the command was given.
        what = QString("click %1 on ").arg(buttons[b]->objectName()) + describe(before);
        FormState expected = before;
        commands[b].function(expected);
        QTest::mouseClick(buttons[b], Qt::LeftButton, {}, buttons[b]->rect().center());
        if (state() != expected)
            return "got      " + describe(state()) + "\n  expected " + describe(expected);
        // The expected state comes from the same command table, so a fault in a command would be
        // in both; this rule is tested apart from it.
        if (commands[b].rearrangesHex && characters(edits[0]->text()) != 6)
            return QStringLiteral("rearranged hex text is not six characters");
        return {};
    }
    return pickColour(what);
}

void TestSession::randomSession()
{
    bool ok = false;
    // Without the variable the seed is fixed, so ordinary runs repeat the same actions. A value
    // that is no number reads as 0.
    const quint32 seed = qEnvironmentVariableIsSet("HUEVANE_SESSION_SEED")
        ? qEnvironmentVariable("HUEVANE_SESSION_SEED").toUInt()
        : 20261222u;
    // ok is false when the variable is unset or is no number, and the default count is used.
    int actions = qEnvironmentVariableIntValue("HUEVANE_SESSION_ACTIONS", &ok);
    if (!ok)
        actions = 10000;
    rng.seed(seed);

    const char *editNames[] = {"Edit1", "Edit5", "Edit2", "Edit3", "Edit4"};
    for (int i = 0; i < 5; ++i)
        edits[i] = child<TEdit>(editNames[i]);
    for (int i = 0; i < commandCount; ++i)
        buttons[i] = form->findChild<TButton *>(QString("Button%1").arg(i + 1));
    swatch = child<TShape>("Shape1");

    for (int step = 0; step < actions; ++step) {
        QString what;
        QString error = act(what);
        if (error.isEmpty()) {
            // grab() draws the swatch anew, and 32,32 is its middle. The stored value is turned
            // into a colour with the swatch's own palette, because a system colour depends on it.
            const QColor painted = swatch->grab().toImage().pixelColor(32, 32);
            const QColor stored = colourToRgb(swatch->brushColor(), swatch->palette());
            if (painted != stored)
                error = QString("swatch painted %1 for %2").arg(painted.name()).arg(swatch->brushColor(), 8, 16);
        }
        // The run stops at the first error, since each later action would start from a state
        // already wrong.
        if (!error.isEmpty())
            QFAIL(qPrintable(QString("seed %1, action %2: %3\n  %4\n  replay: HUEVANE_SESSION_SEED=%1")
                                 .arg(seed)
                                 .arg(step)
                                 .arg(what, error)));
    }
    qInfo("seed %u: %d actions checked", seed, actions);
}

QTEST_MAIN(TestSession)
#include "tst_session.moc"
