// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

// When `window` is first shown, it keeps its place if all of it, frame
// included, lies in the free area of the screen there; otherwise it moves
// the least distance that makes it so (fitInArea).
//
// On X11 the frame's size is asked of the window manager before the window
// is mapped (_NET_REQUEST_FRAME_EXTENTS), so the window opens where it stays;
// a busy window manager is waited for no more than a moment. Once mapped,
// the frame the window manager told (_NET_FRAME_EXTENTS), then or whenever
// it comes, is checked again and the frame moved to its place kept whole on
// the screen, unless the user has moved the window meanwhile. Wayland lets
// no program place its windows.
void keepOnScreen(QWidget *window);
