// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

// Gives the program's own widgets the accessible interfaces Qt has none for:
// the swatch a push button's, and a plain QWidget that is a top-level window
// a window's (Qt would call it a filler). Call before the first window is
// shown; further calls do nothing. It costs nothing until an assistive tool
// turns Qt's bridge on: only then are interfaces asked for.
void installSwatchAndWindowAccessibility();
