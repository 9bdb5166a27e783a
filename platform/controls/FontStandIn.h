// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// The installed family that stands in for `family`: the family itself where
// the desktop has it (Windows has "MS Sans Serif"), else the first installed
// one of those fontconfig's rules put in its place for sans-serif text,
// which is the face Qt's fallback would find too. Running the rules once
// costs little; Qt's fallback for a family that is not there sorts every
// installed face, a tenth of start-up on a desktop's two thousand.
// Call once the application object exists.
QString sansStandIn(const QString &family);
