// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

// A paste of text that another Windows program put on the clipboard, on
// Qt's Windows platform: the field takes what was offered and nothing of
// the memory after it, whether or not the text ends with the NUL the
// format asks for (programs and remote desktop clients leave it out).

#include "TEdit.h"

#include <QProcess>
#include <QTest>

class TestWindowsClipboard : public QObject {
    Q_OBJECT

private slots:
    void pasteTakesWhatWasOffered_data();
    void pasteTakesWhatWasOffered();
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
    QVERIFY2(source.waitForReadyRead(30000), "the other program put nothing on the clipboard");
    QCOMPARE(source.readLine().trimmed(), QByteArray("ready"));

    TEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    QTest::keySequence(&edit, QKeySequence::Paste);
    const QString got = edit.text();
    source.kill();
    source.waitForFinished();

    QCOMPARE(got.size(), pasted.size());
    QVERIFY2(got == pasted, qPrintable("pasted '" + got.left(40) + "'"));
}

QTEST_MAIN(TestWindowsClipboard)
#include "tst_windowsclipboard.moc"
