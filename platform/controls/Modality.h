// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

// Whether `widget` may take input now: not while a modal dialog over its
// window is up. Qt keeps the mouse and the keys from such a window, but not
// an assistive tool's actions and text changes, which must be refused too,
// as a window disabled under a modal dialog refuses them.
bool takesInput(const QWidget *widget);
