// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

// The swatch's accessible interface from inside the program: what it says
// for every kind of colour value, and how its press action reaches Pick
// Colour. The AT-SPI test reads the window through the real bus; this covers
// what that one cannot set up cheaply.

#include "Application.h"
#include "FormTest.h"
#include "TEdit.h"
#include "TShape.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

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
};

void TestAccessible::description_data()
{
    QTest::addColumn<quint32>("colour");
    QTest::addColumn<QString>("description");

    QTest::newRow("black") << 0u << "000000";
    QTest::newRow("red, six digits") << 0xFFu << "0000FF";
    QTest::newRow("letters in upper case") << 0xABCDEFu << "ABCDEF";
    QTest::newRow("bits 24-30, seven digits") << 0x1000000u << "1000000";
    QTest::newRow("bits 24-30, eight digits") << 0x7FFFFFFFu << "7FFFFFFF";
    QTest::newRow("button face, as Int to Hex writes it") << 0xFF00000Fu << "system colour 15";
    QTest::newRow("button face, bare") << 0x8000000Fu << "system colour 15";
    QTest::newRow("system colour 0") << 0x80000000u << "system colour 0";
    QTest::newRow("low byte only counts") << 0xFFFFFFFFu << "system colour 255";
}

void TestAccessible::description()
{
    QFETCH(quint32, colour);
    QFETCH(QString, description);
    swatch()->setBrushColor(colour);
    QAccessibleInterface *iface = swatchInterface();
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Colour swatch"));
    QCOMPARE(iface->text(QAccessible::Description), description);
    QVERIFY(!iface->state().focusable);
    QCOMPARE(iface->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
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
    QTRY_COMPARE(pressed.size(), 1);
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
            QAccessible::queryAccessibleInterface(child(name))->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
        hexField->setText(QAccessible::Value, "00FF00");
        hexField->editableTextInterface()->insertText(0, "1");
        hexField->editableTextInterface()->deleteText(0, 2);
        QTest::qWait(300); // a button's press action clicks after 100 ms
        dialog->reject();
    }));
    QCOMPARE(hex->text(), QStringLiteral("FF0000"));
    QCOMPARE(swatch()->brushColor(), 0u);
    // and once it is closed, the same work
    QAccessible::queryAccessibleInterface(child("Button1"))->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(swatch()->brushColor(), 0xFF0000u);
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
    QTest::newRow("set: first line only") << "Edit5" << "0" << "set" << "255\n999" << "255";
    QTest::newRow("set: leading line break skipped") << "Edit5" << "0" << "set" << "\r\n255" << "255";
    QTest::newRow("set: hex cut to six") << "Edit1" << "000000" << "set" << "1234567" << "123456";
    QTest::newRow("insert into a full hex field: refused") << "Edit1" << "000000" << "insert 3" << "FFFF" << "000000";
    QTest::newRow("insert: as much as fits") << "Edit1" << "000" << "insert 3" << "FFFF" << "000FFF";
    QTest::newRow("insert: first line only") << "Edit5" << "12" << "insert 1" << "3\n4" << "132";
    QTest::newRow("insert, no limit") << "Edit5" << "12" << "insert 2" << "345678" << "12345678";
}

void TestAccessible::textEditsFollowTheTypingRules()
{
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QString, after);
    auto *edit = child<TEdit>(field.toLatin1().constData());
    edit->setText(before);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(edit);
    if (how == QLatin1String("set"))
        iface->setText(QAccessible::Value, text);
    else
        iface->editableTextInterface()->insertText(how.section(u' ', 1).toInt(), text);
    QCOMPARE(edit->text(), after);
}

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    TestAccessible test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accessible.moc"
