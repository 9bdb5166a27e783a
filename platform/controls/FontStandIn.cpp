// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "FontStandIn.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QSet>

#if HUEVANE_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <memory>
#endif

namespace {

// The installed families, in lower case, without the "[foundry]" Qt adds
// to a family that more than one foundry makes. QFontDatabase::hasFamily()
// would run fontconfig's rules again for every name asked.
QSet<QString> installedFamilies()
{
    QSet<QString> names;
    for (QString name : QFontDatabase::families()) {
        if (const qsizetype bracket = name.indexOf(QLatin1String(" [")); bracket > 0)
            name.truncate(bracket);
        names.insert(name.toLower());
    }
    return names;
}

} // namespace

QString sansStandIn(const QString &family)
{
    const QSet<QString> installed = installedFamilies();
    if (installed.contains(family.toLower()))
        return family;
#if HUEVANE_FONTCONFIG
    // The families fontconfig's configuration puts in the place of `family`
    // asked for as sans-serif, in its order of preference: its rules only,
    // once; no face is looked at.
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), &FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.toUtf8().constData()));
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>("sans-serif"));
    if (FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern)) {
        FcChar8 *name = nullptr;
        for (int i = 0; FcPatternGetString(pattern.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i) {
            const QString candidate = QString::fromUtf8(reinterpret_cast<const char *>(name));
            if (installed.contains(candidate.toLower()))
                return candidate;
        }
    }
#else
    // No fontconfig (Windows, where the family is missing only from a
    // stripped-down set of fonts): the face Qt's fallback search finds.
    QFont wanted(family);
    wanted.setStyleHint(QFont::SansSerif);
    const QString found = QFontInfo(wanted).family();
    if (installed.contains(found.toLower()))
        return found;
#endif
    return family; // Qt's own fallback finds one
}
