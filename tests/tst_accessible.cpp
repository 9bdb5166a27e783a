// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

// The swatch's accessible interface from inside the program: what it says
// for every kind of colour value, and how its press action reaches Pick
// Colour; and what each command has a screen reader say. The AT-SPI test
// reads the window through the real bus, the Orca test hears it; this
// covers what those cannot set up cheaply.

#include "Announcer.h"
#include "Application.h"
#include "DesktopWait.h"
#include "FormTest.h"
#include "SysColors.h"
#include "TButton.h"
#include "TEdit.h"
#include "TShape.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using colordialog::ColourDialogWindow;

namespace {

// The announcements the window makes, as they go out to a screen reader;
// marked where the window was not active then. (How they go out differs by
// Qt release and needs a real bus: atspi_spoken hears them.)
class Listening : public QObject {
public:
    explicit Listening(TForm1 *form)
    {
        if (auto *announcer = form->findChild<Announcer *>())
            connect(announcer, &Announcer::said, this, [this, form](const QString &text) {
                announced << text + (form->isActiveWindow() ? "" : " (inactive)");
            });
    }
    QStringList announced;
};

} // namespace

class TestAccessible : public FormTest {
    Q_OBJECT

    TShape *swatch() { return child<TShape>("Shape1"); }
    QAccessibleInterface *swatchInterface() { return QAccessible::queryAccessibleInterface(swatch()); }

private slots:
    void description_data();
    void description();
    void pressRunsPickColourFromTheEventLoop();
    void pressDoesNothingWhileADialogIsOpen();
    void mainWindowTakesNoInputWhileADialogIsOpen();
    void textEditsFollowTheTypingRules_data();
    void textEditsFollowTheTypingRules();
    void eachCommandSaysItsResultOnce_data();
    void eachCommandSaysItsResultOnce();
    void confirmedPickSaysTheNewSwatchOnceTheWindowIsBack();
};

void TestAccessible::description_data()
{
    QTest::addColumn<quint32>("colour");
    QTest::addColumn<QString>("description");

    // The hex field's notation first (blue first), then the bytes by name
    // as the colour dialog gives them, red first. A system colour's bytes
    // are the desktop's, checked against the swatch's palette.
    QTest::newRow("black") << 0u << "000000, red 0, green 0, blue 0";
    QTest::newRow("red, six digits") << 0xFFu << "0000FF, red 255, green 0, blue 0";
    QTest::newRow("bytes in native order") << 0x123456u << "123456, red 86, green 52, blue 18";
    QTest::newRow("letters in upper case") << 0xABCDEFu << "ABCDEF, red 239, green 205, blue 171";
    QTest::newRow("bits 24-30, seven digits") << 0x1000000u << "1000000, ";
    QTest::newRow("bits 24-30, eight digits") << 0x7FFFFFFFu << "7FFFFFFF, ";
    QTest::newRow("button face, as Int to Hex writes it") << 0xFF00000Fu << "system colour 15, ";
    QTest::newRow("button face, bare") << 0x8000000Fu << "system colour 15, ";
    QTest::newRow("system colour 0") << 0x80000000u << "system colour 0, ";
    QTest::newRow("low byte only counts") << 0xFFFFFFFFu << "system colour 255, ";
}

void TestAccessible::description()
{
    QFETCH(quint32, colour);
    QFETCH(QString, description);
    swatch()->setBrushColor(colour);
    QAccessibleInterface *iface = swatchInterface();
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Colour swatch"));
    const QString said = iface->text(QAccessible::Description);
    // and then the key that opens the dialog, since the swatch takes no focus
    const QString key = QStringLiteral("; F4 opens the colour dialog");
    if (description.endsWith(QLatin1String(", "))) {
        const QColor painted = colourToRgb(colour, swatch()->palette());
        QCOMPARE(said,
                 description +
                     QStringLiteral("red %1, green %2, blue %3")
                         .arg(painted.red())
                         .arg(painted.green())
                         .arg(painted.blue()) +
                     key);
    } else {
        QCOMPARE(said, description + key);
    }
    QVERIFY(!iface->state().focusable);
    const QString press = QAccessibleActionInterface::pressAction();
    QCOMPARE(iface->actionInterface()->actionNames(), QStringList{press});
    QCOMPARE(iface->actionInterface()->keyBindingsForAction(press), QStringList{QStringLiteral("F4")});
}

void TestAccessible::pressRunsPickColourFromTheEventLoop()
{
    QSignalSpy pressed(swatch(), &TShape::mouseDown);
    bool dialogOpened = false;
    swatch()->setBrushColor(0x123456);
    // Cancels the dialog from inside its own loop, whenever it opens.
    QTimer canceller;
    canceller.setInterval(10);
    connect(&canceller, &QTimer::timeout, this, [&] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            dialogOpened = true;
            dialog->reject();
        }
    });
    canceller.start();
    swatchInterface()->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The tool that asked has its answer before the modal dialog runs.
    QCOMPARE(pressed.size(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(pressed.size(), 1, desktopWait);
    QVERIFY(dialogOpened);
    QCOMPARE(swatch()->brushColor(), 0x123456u);
}

void TestAccessible::pressDoesNothingWhileADialogIsOpen()
{
    // A mouse press cannot reach the swatch past a modal dialog, and the
    // press action does not either: no second dialog on top of the first.
    QSignalSpy pressed(swatch(), &TShape::mouseDown);
    bool tried = false;
    const WhenModalDialogOpens<QDialog> first(this, [&](QDialog *dialog) {
        // Should a second dialog open after all, close it so the test ends.
        QTimer::singleShot(200, dialog, [dialog] {
            if (auto *second = qobject_cast<QDialog *>(QApplication::activeModalWidget()); second != dialog)
                second->reject();
        });
        swatchInterface()->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTest::qWait(300);
        tried = true;
        dialog->reject();
    });
    QTest::mousePress(swatch(), Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(first.opened());
    QVERIFY(tried);
    QCOMPARE(pressed.size(), 1); // the mouse press's own
}

// What a mouse or a key cannot do past the modal dialog, an assistive tool
// cannot do either: press the main window's buttons or change its fields.
void TestAccessible::mainWindowTakesNoInputWhileADialogIsOpen()
{
    auto *hex = child<TEdit>("Edit1");
    hex->setText("FF0000");
    QAccessibleInterface *hexField = QAccessible::queryAccessibleInterface(hex);
    QVERIFY(pick(Qt::LeftButton, [&](ColourDialogWindow *dialog) {
        for (const char *name : {"Button1", "Button6", "Button7"})
            QAccessible::queryAccessibleInterface(child(name))
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
        hexField->setText(QAccessible::Value, "00FF00");
        hexField->editableTextInterface()->insertText(0, "1");
        hexField->editableTextInterface()->deleteText(0, 2);
        QTest::qWait(300); // a button's press action clicks after 100 ms
        dialog->reject();
    }));
    QCOMPARE(hex->text(), QStringLiteral("FF0000"));
    QCOMPARE(swatch()->brushColor(), 0u);
    // and once it is closed, the same work
    QAccessible::queryAccessibleInterface(child("Button1"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE_WITH_TIMEOUT(swatch()->brushColor(), 0xFF0000u, desktopWait);
    hexField->setText(QAccessible::Value, "00FF00");
    QCOMPARE(hex->text(), QStringLiteral("00FF00"));
}

void TestAccessible::textEditsFollowTheTypingRules_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("how"); // "set", or "insert <offset>"
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("caret"); // after what went in

    const auto row = [](const char *name, const char *field, const char16_t *before, const char *how,
                        const char16_t *text, const char16_t *after, int caret) {
        QTest::newRow(name) << field << QString::fromUtf16(before) << how << QString::fromUtf16(text)
                            << QString::fromUtf16(after) << caret;
    };
    row("set: first line only", "Edit5", u"0", "set", u"255\n999", u"255", 3);
    row("set: leading line break skipped", "Edit5", u"0", "set", u"\r\n255", u"255", 3);
    row("set: hex cut to six", "Edit1", u"000000", "set", u"1234567", u"123456", 6);
    // What the tool changed, between the text it kept on either side.
    row("set: the change's first line", "Edit5", u"AB", "set", u"A\n1B", u"A1B", 2);
    row("set: the caret after the change", "Edit5", u"AB", "set", u"A12B", u"A12B", 3);
    // U+1F600 for U+1F200: the low halves of their pairs are the same
    row("set: a change that ends in a pair", "Edit5", u"A\U0001F600", "set", u"A\U0001F200", u"A\U0001F200", 3);
    row("set: a change that ends in a pair, in a full field", "Edit1", u"12345\U0001F600", "set", u"12345\U0001F200",
        u"12345\U0001F200", 7);
    row("set: a change that begins in a pair", "Edit5", u"\U0001F600B", "set", u"\U0001F601B", u"\U0001F601B", 2);
    row("insert into a full hex field: refused, the caret stays", "Edit1", u"000000", "insert 3", u"FFFF", u"000000",
        6);
    row("insert: as much as fits", "Edit1", u"000", "insert 3", u"FFFF", u"000FFF", 6);
    row("insert: first line only", "Edit5", u"12", "insert 1", u"3\n4", u"132", 2);
    row("insert, no limit", "Edit5", u"12", "insert 2", u"345678", u"12345678", 8);
}

void TestAccessible::textEditsFollowTheTypingRules()
{
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(int, caret);
    auto *edit = child<TEdit>(field.toLatin1().constData());
    edit->setText(before);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(edit);
    if (how == QLatin1String("set"))
        iface->setText(QAccessible::Value, text);
    else
        iface->editableTextInterface()->insertText(how.section(u' ', 1).toInt(), text);
    QCOMPARE(edit->text(), after);
    QCOMPARE(edit->cursorPosition(), caret);
}

void TestAccessible::eachCommandSaysItsResultOnce_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("said");

    // From hex 123456, integer, red, green and blue 0, a black swatch.
    QTest::newRow("Hex to integer") << "Button4"
                                    << ""
                                    << ""
                                    << "Integer 1193046";
    QTest::newRow("Hex to RGB, red first") << "Button2"
                                           << ""
                                           << ""
                                           << "Red 86, green 52, blue 18";
    QTest::newRow("Hex to swatch") << "Button1"
                                   << ""
                                   << ""
                                   << "Swatch 123456";
    QTest::newRow("Integer to hex") << "Button5"
                                    << "Edit5"
                                    << "255"
                                    << "Hex 0000FF";
    QTest::newRow("Integer to hex, rejected") << "Button5"
                                              << "Edit5"
                                              << "12x"
                                              << "No change";
    QTest::newRow("RGB to hex") << "Button3"
                                << "Edit2"
                                << "255"
                                << "Hex 0000FF";
    QTest::newRow("RGB to hex, rejected") << "Button3"
                                          << "Edit4"
                                          << " 1 "
                                          << "No change";
    QTest::newRow("Swatch to hex") << "Button6"
                                   << ""
                                   << ""
                                   << "Hex 000000";
    QTest::newRow("Rotate right") << "Button7"
                                  << ""
                                  << ""
                                  << "Hex 561234";
    QTest::newRow("Rotate left") << "Button8"
                                 << ""
                                 << ""
                                 << "Hex 345612";
    QTest::newRow("Swap red and blue") << "Button9"
                                       << ""
                                       << ""
                                       << "Hex 563412";
    QTest::newRow("Hex to swatch, the colour it has") << "Button1"
                                                      << "Edit1"
                                                      << "000000"
                                                      << "No change";
    QTest::newRow("Rotate right, three equal pairs") << "Button7"
                                                     << "Edit1"
                                                     << "ABABAB"
                                                     << "No change";
}

void TestAccessible::eachCommandSaysItsResultOnce()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, said);
    child<TEdit>("Edit1")->setText(QStringLiteral("123456"));
    if (!field.isEmpty())
        child<TEdit>(qPrintable(field))->setText(text);
    QWidget *focus = QApplication::focusWidget();
    const Listening listening(form.get());
    child<TButton>(qPrintable(button))->click();
    QCOMPARE(listening.announced, QStringList{said});
    QCOMPARE(QApplication::focusWidget(), focus); // nothing moved
}

void TestAccessible::confirmedPickSaysTheNewSwatchOnceTheWindowIsBack()
{
    Listening listening(form.get());
    QVERIFY(pick(Qt::LeftButton, [](ColourDialogWindow *dialog) { dialog->reject(); }));
    QTest::qWait(50);
    QCOMPARE(listening.announced, QStringList()); // cancelled: nothing to say
    QVERIFY(pick(Qt::LeftButton, [](ColourDialogWindow *dialog) {
        dialog->setCurrentColour(QColor(0xFF, 0xFF, 0x80));
        dialog->accept();
    }));
    // Said with the window active again, after its focus was told.
    QTRY_COMPARE_WITH_TIMEOUT(listening.announced, QStringList{"Swatch 80FFFF"}, desktopWait);
    QTest::qWait(50);
    QCOMPARE(listening.announced, QStringList{"Swatch 80FFFF"});
}

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    TestAccessible test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accessible.moc"
