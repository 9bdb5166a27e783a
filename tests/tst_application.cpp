// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

// The application object: the title it takes from the program file, and an
// exception that escapes an event handler, shown in an error box while the
// window goes on working.

#include "Application.h"
#include "FormTest.h"
#include "TButton.h"
#include "TEdit.h"

#include <QMessageBox>
#include <QTest>

#include <stdexcept>

// Checks the application object in two ways: a table of paths against the titles made from them,
// and an exception thrown while an event is being delivered. The second test casts the global
// application to TApplication unchecked, which holds because `main` creates that type before any
// test runs. FormTest is the base that the form and the lookup of its controls come from.
class TestApplication : public FormTest {
    Q_OBJECT

private slots:
    void titleFromProgramFile_data();
    void titleFromProgramFile();
    void escapedExceptionIsShownAndTheProgramGoesOn();
};

void TestApplication::titleFromProgramFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("installed") << "/usr/bin/huevane"
                               << "Huevane";
    QTest::newRow("upper case with extension") << "C:/TOOLS/HUEVANE.EXE"
                                               << "Huevane";
    // Only the last dot ends the name: `.bin` goes, and `my.Tool` becomes `My.tool`, its first
    // letter in upper case and the rest in lower case.
    QTest::newRow("relative, two dots") << "./my.Tool.bin"
                                        << "My.tool";
    QTest::newRow("empty") << ""
                           << "";
}

void TestApplication::titleFromProgramFile()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(TApplication::titleFor(path), title);
}

namespace {
class Thrower : public QObject {
public:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("something broke");
        return QObject::event(e);
    }
};
} // namespace

void TestApplication::escapedExceptionIsShownAndTheProgramGoesOn()
{
    auto *app = static_cast<TApplication *>(QCoreApplication::instance());
    QString title, text;
    // The watcher has to exist before the event is sent. The box is modal, so `sendEvent` below
    // returns only after this callback has accepted the box.
    const WhenModalDialogOpens<QMessageBox> box(this, [&](QMessageBox *shown) {
        title = shown->windowTitle();
        text = shown->text();
        shown->accept();
    });
    Thrower thrower;
    QEvent user(QEvent::User);
    QApplication::sendEvent(&thrower, &user);
    QVERIFY(box.opened());
    QCOMPARE(title, app->title());
    QCOMPARE(title, TApplication::titleFor(QCoreApplication::arguments().first()));
    QCOMPARE(text, QStringLiteral("something broke"));
    // The window is still there and works.
    QTest::mouseClick(child<TButton>("Button4"), Qt::LeftButton);
    QCOMPARE(child<TEdit>("Edit5")->text(), QStringLiteral("0"));
    QVERIFY(form->isVisible());
}

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    TestApplication test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
