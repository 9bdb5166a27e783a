// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

// Driving Windows' own colour dialog from a test in the same program,
// through its controls, as an assistive tool would.

#include <QColor>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string_view>

#include <windows.h>

namespace systemdialog {

// The dialog's controls (colordlg.h).
constexpr int redField = 706, greenField = 707, blueField = 708, addCustom = 712, defineCustom = 719, helpButton = 1038;

// The dialog open in this thread, if any.
inline HWND openDialog()
{
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM out) {
            wchar_t name[16] = {};
            GetClassNameW(w, name, 16);
            if (IsWindowVisible(w) && std::wstring_view(name) == L"#32770") {
                *reinterpret_cast<HWND *>(out) = w;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

inline QColor shownColour(HWND dialog)
{
    return QColor(int(GetDlgItemInt(dialog, redField, nullptr, FALSE)),
                  int(GetDlgItemInt(dialog, greenField, nullptr, FALSE)),
                  int(GetDlgItemInt(dialog, blueField, nullptr, FALSE)));
}

inline void press(HWND dialog, int id)
{
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(GetDlgItem(dialog, id)));
}

// Opens the custom part and types the colour into its fields, which the
// dialog follows as the user types.
inline void typeColour(HWND dialog, QColor colour)
{
    press(dialog, defineCustom);
    SetDlgItemInt(dialog, redField, UINT(colour.red()), FALSE);
    SetDlgItemInt(dialog, greenField, UINT(colour.green()), FALSE);
    SetDlgItemInt(dialog, blueField, UINT(colour.blue()), FALSE);
}

// Presses `swatch` with `button` at `at` and runs `act` on the system
// dialog once it is up; `act` should close it. Returns whether it opened.
inline bool pick(QWidget *swatch, Qt::MouseButton button, QPoint at, const std::function<void(HWND)> &act)
{
    bool opened = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        HWND dialog = openDialog();
        if (!dialog)
            return;
        poll.stop();
        opened = true;
        act(dialog);
        // A failed check inside act left it open. (A closed dialog is
        // hidden at once, but its window lasts until its loop ends.)
        if (IsWindowVisible(dialog))
            press(dialog, IDCANCEL);
    });
    poll.start(); // Qt's timers run in the dialog's modal loop too
    QTest::mousePress(swatch, button, {}, at);
    return opened;
}

} // namespace systemdialog
