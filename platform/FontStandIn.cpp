// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "FontStandIn.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#if HUEVANE_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <memory>
#endif

QString sansStandIn(const QString &family)
{
    if (QFontDatabase::hasFamily(family))
        return family;
#if HUEVANE_FONTCONFIG
    // The families fontconfig's configuration lists for sans-serif, in its
    // order of preference: rules only, no face is looked at.
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8 *>("sans-serif")), &FcPatternDestroy);
    if (pattern && FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern)) {
        FcDefaultSubstitute(pattern.get());
        FcChar8 *name = nullptr;
        for (int i = 0; FcPatternGetString(pattern.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i) {
            const QString candidate = QString::fromUtf8(reinterpret_cast<const char *>(name));
            if (QFontDatabase::hasFamily(candidate))
                return candidate;
        }
    }
#else
    // No fontconfig (Windows, where the family is missing only from a
    // stripped-down set of fonts): the face Qt's fallback search finds.
    QFont wanted(family);
    wanted.setStyleHint(QFont::SansSerif);
    const QString found = QFontInfo(wanted).family();
    if (QFontDatabase::hasFamily(found))
        return found;
#endif
    return family; // Qt's own fallback finds one
}
