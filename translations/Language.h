// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>
#include <QStringList>

#include <optional>

class QCoreApplication;

// The language the window speaks: the first of the session's UI languages
// (QLocale::system().uiLanguages(), from LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
// that is English or that the program has a catalogue for. None for English,
// the language of the source texts, or when no language fits. One language
// for the whole window: Qt's own texts follow the program's.
std::optional<QLocale> windowLanguage(const QStringList &uiLanguages);

// For the window's language, Qt's catalogue (qtbase_<lang>.qm from Qt's
// translations folder, when installed) and then the program's own, compiled
// in. Nothing is loaded, looked up or kept for an English session.
void installTranslators(QCoreApplication &app);
