// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

// Windows' own colour dialog, ChooseColorW: the short form, with the button
// that opens the custom colour part, no Help button.

#include "SystemColourDialog.h"

#include "ColourValue.h"
#include "WindowFit.h"

#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <vector>

#include <windows.h>
#include <commdlg.h>

namespace colordialog {

namespace {

// The monitors' work areas, in the device pixels of the dialog's frame.
std::vector<FitRect> workAreas()
{
    std::vector<FitRect> areas;
    EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR handle, HDC, LPRECT, LPARAM out) {
            MONITORINFO monitor{};
            monitor.cbSize = sizeof monitor;
            if (GetMonitorInfoW(handle, &monitor)) {
                const RECT &w = monitor.rcWork;
                reinterpret_cast<std::vector<FitRect> *>(out)->push_back(
                    {w.left, w.top, w.right - w.left, w.bottom - w.top});
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&areas));
    return areas;
}

// "Define Custom Colors" widens the dialog to the right where it stands,
// past the screen's edge when it stood near it: once it has grown, the main
// window's rule keeps it whole on a monitor (where it fits, it stays).
void keepWhole(HWND dialog)
{
    RECT frame;
    if (!GetWindowRect(dialog, &frame))
        return;
    const FitRect f{frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top};
    const FitPoint at = fitOnScreens(f, workAreas());
    if (at.x != f.left || at.y != f.top)
        SetWindowPos(dialog, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Centred across the owner's monitor, a third of the free height down (by
// itself the dialog opens at the owner's corner), and kept whole there.
UINT_PTR CALLBACK placeDialog(HWND dialog, UINT message, WPARAM, LPARAM)
{
    if (message == WM_SIZE) {
        keepWhole(dialog);
        return 0; // the dialog's own handling goes on
    }
    if (message != WM_INITDIALOG)
        return 0;
    HWND owner = GetWindow(dialog, GW_OWNER);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    RECT frame;
    if (GetMonitorInfoW(MonitorFromWindow(owner ? owner : dialog, MONITOR_DEFAULTTONEAREST), &monitor) &&
        GetWindowRect(dialog, &frame)) {
        const RECT &work = monitor.rcWork;
        const LONG width = frame.right - frame.left, height = frame.bottom - frame.top;
        SetWindowPos(dialog, nullptr, work.left + (work.right - work.left - width) / 2,
                     work.top + (work.bottom - work.top - height) / 3, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return TRUE; // the dialog sets the focus on its first control
}

} // namespace

std::optional<bool> runSystemColourDialog(QWidget *owner, QColor initial, std::uint32_t &chosen, CustomColors &custom)
{
    // The system dialog needs a native window to belong to; Qt's offscreen
    // platform has none, and there the program's own dialog stands in.
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return {};
    QWidget *window = owner ? owner->window() : nullptr;

    // The dialog writes custom colours into these as the user defines
    // them; they are kept only if the user confirms.
    COLORREF kept[16];
    std::copy(custom.begin(), custom.end(), kept);
    CHOOSECOLORW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = window ? reinterpret_cast<HWND>(window->winId()) : nullptr;
    const QColor rgb = initial.toRgb();
    dialog.rgbResult = RGB(rgb.red(), rgb.green(), rgb.blue());
    dialog.lpCustColors = kept;
    dialog.Flags = CC_RGBINIT | CC_ENABLEHOOK;
    dialog.lpfnHook = placeDialog;
    if (!ChooseColorW(&dialog))
        return false;
    const COLORREF c = dialog.rgbResult;
    chosen = colourvalue::pack(GetRValue(c), GetGValue(c), GetBValue(c));
    std::copy(std::begin(kept), std::end(kept), custom.begin());
    return true;
}

} // namespace colordialog
