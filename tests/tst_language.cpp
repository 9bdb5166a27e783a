// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

// Which language the window speaks, from the session's UI languages in
// order of preference, with the catalogues compiled into the program.

#include "Language.h"

#include <QTest>

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void windowLanguage_data();
    void windowLanguage();
};

void TestLanguage::windowLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("spoken"); // empty: English, nothing loaded
    QTest::newRow("Russian session") << QStringList{"ru-RU", "ru"} << "ru";
    QTest::newRow("Russian of another country") << QStringList{"ru-UA"} << "ru";
    QTest::newRow("language alone") << QStringList{"ru"} << "ru";
    QTest::newRow("English session") << QStringList{"en-GB", "en"} << "";
    QTest::newRow("English before Russian") << QStringList{"en-US", "ru-RU"} << "";
    QTest::newRow("German first, no catalogue: Russian next") << QStringList{"de-DE", "ru-RU"} << "ru";
    QTest::newRow("German only: the source English") << QStringList{"de-DE", "de"} << "";
    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("no language at all") << QStringList{} << "";
}

void TestLanguage::windowLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, spoken);
    const std::optional<QLocale> language = ::windowLanguage(uiLanguages);
    QCOMPARE(language ? QLocale::languageToCode(language->language()) : QString(), spoken);
}

QTEST_GUILESS_MAIN(TestLanguage)

#include "tst_language.moc"
