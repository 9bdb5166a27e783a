// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

// The clipboard between a field and other Windows programs, on Qt's
// Windows platform. A paste takes what was offered and nothing of the
// memory after it, whether or not the text ends with the NUL the format
// asks for (programs and remote desktop clients leave it out), in whichever
// medium it comes; a copy answers in the medium it is asked for.

#include "DesktopWait.h"
#include "TEdit.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

class TestWindowsClipboard : public QObject {
    Q_OBJECT

private slots:
    void pasteTakesWhatWasOffered_data();
    void pasteTakesWhatWasOffered();
    void copyAnswersInTheMediumAskedFor_data();
    void copyAnswersInTheMediumAskedFor();
};

void TestWindowsClipboard::pasteTakesWhatWasOffered_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pasted");
    const auto row = [](const char *name, const char *form, int count, const QString &text, const QString &pasted) {
        QTest::newRow(name) << QString(form) << count << text << pasted;
    };
    const QString digits = QStringLiteral("0123456789abcdef");
    const QString wide = QString::fromUtf8("Ж€\xF0\x9F\x8E\xA8");
    row("ends with a NUL", "terminated", 1, "FF8000", "FF8000");
    row("no NUL", "unterminated", 1, "FF8000", "FF8000");
    row("no NUL, a stray odd byte", "oddbyte", 1, "12345", "12345");
    row("no NUL, a stray odd byte, one character", "oddbyte", 1, "7", "7");
    row("no NUL, lines", "unterminated", 1, "123\r\n456", "123");
    row("no NUL, 64 000 bytes", "unterminated", 2000, digits, digits.repeated(2000));
    row("no NUL, a stray odd byte, 64 001 bytes", "oddbyte", 2000, digits, digits.repeated(2000));
    row("no NUL, non-Latin", "oddbyte", 3, wide, wide.repeated(3));
    row("as a stream", "stream", 1, "FF8000", "FF8000");
    row("memory for a stream", "memoryforstream", 1, "FF8000", "FF8000");
}

void TestWindowsClipboard::pasteTakesWhatWasOffered()
{
    QFETCH(QString, form);
    QFETCH(int, count);
    QFETCH(QString, text);
    QFETCH(QString, pasted);

    QProcess source;
    source.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    source.start(QCoreApplication::applicationDirPath() + "/clipboard_source.exe",
                 {form, QString::number(count), text});
    QVERIFY2(source.waitForReadyRead(desktopWait), "the other program put nothing on the clipboard");
    QCOMPARE(source.readLine().trimmed(), QByteArray("ready"));

    TEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowActive(&edit, desktopWait));
    QTest::keySequence(&edit, QKeySequence::Paste);
    const QString got = edit.text();
    source.kill();
    source.waitForFinished();

    QCOMPARE(got.size(), pasted.size());
    QVERIFY2(got == pasted, qPrintable("pasted '" + got.left(40) + "'"));
}

void TestWindowsClipboard::copyAnswersInTheMediumAskedFor_data()
{
    QTest::addColumn<QString>("medium");
    QTest::newRow("memory") << "memory";
    QTest::newRow("stream") << "stream";
}

void TestWindowsClipboard::copyAnswersInTheMediumAskedFor()
{
    QFETCH(QString, medium);
    const QString text = QString::fromUtf8("FF8000 Ж\xF0\x9F\x8E\xA8");
    TEdit edit;
    edit.setText(text);
    edit.show();
    QVERIFY(QTest::qWaitForWindowActive(&edit, desktopWait));
    edit.selectAll();
    QTest::keySequence(&edit, QKeySequence::Copy);

    // The reader's requests are answered by this thread's messages: wait
    // with the event loop running.
    QProcess reader;
    reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QSignalSpy finished(&reader, &QProcess::finished);
    reader.start(QCoreApplication::applicationDirPath() + "/clipboard_reader.exe", {medium});
    QVERIFY(finished.wait(desktopWait));
    QCOMPARE(reader.exitCode(), 0);
    const QList<QByteArray> lines = reader.readAllStandardOutput().split('\n');
    QVERIFY2(lines.size() >= 2, lines.join('|').constData());
    QCOMPARE(QString::fromLatin1(lines[0].trimmed()), medium);
    QCOMPARE(QString::fromUtf8(lines[1].trimmed()), text);
}

QTEST_MAIN(TestWindowsClipboard)
#include "tst_windowsclipboard.moc"
