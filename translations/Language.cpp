// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "Language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Where qt_add_translations puts the compiled catalogues.
QString catalogue(const QLocale &language)
{
    return QStringLiteral(":/i18n/huevane_%1.qm").arg(QLocale::languageToCode(language.language()));
}

} // namespace

std::optional<QLocale> windowLanguage(const QStringList &uiLanguages)
{
    for (const QString &tag : uiLanguages) {
        const QLocale language(tag);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return std::nullopt;
        if (QFileInfo::exists(catalogue(language)))
            return language;
    }
    return std::nullopt;
}

void installTranslators(QCoreApplication &app)
{
    const std::optional<QLocale> language = windowLanguage(QLocale::system().uiLanguages());
    if (!language)
        return;
    // Installed later is asked first: the program's catalogue before Qt's.
    auto *qt = new QTranslator(&app);
    if (qt->load(*language, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt; // qt6-translations-l10n not installed: Qt's texts stay English
    auto *own = new QTranslator(&app);
    if (own->load(catalogue(*language)))
        QCoreApplication::installTranslator(own);
}
