// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QChar>
#include <QStringView>

#include <algorithm>

// What a paste or a drop of several lines keeps, in the window's fields and
// the colour dialog's alike: the first line of the text that holds anything.

inline bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085:
    case 0x2028:
    case 0x2029: return true;
    default: return false;
    }
}

inline QStringView firstLine(QStringView text)
{
    const auto start = std::find_if_not(text.begin(), text.end(), isLineBreak);
    const auto end = std::find_if(start, text.end(), isLineBreak);
    return text.sliced(start - text.begin(), end - start);
}
