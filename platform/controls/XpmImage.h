// SPDX-FileCopyrightText: 2027 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

// The image of an XPM of one character a pixel whose colours are #RRGGBB,
// white, black or None (transparent), as the window icon's is; a null image
// for any other. Qt's own XPM reader takes any XPM, and a fifth of a per
// cent of start-up for the icon.
QImage readXpm(const char *const *xpm);
