// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

// Another program's dialog driven from outside, as an assistive tool would:
// waits for a visible top-level window whose title holds TITLE and that
// shows a control with the id ID (so one page of a wizard, or a message box,
// is told from another with the same title), then prints the texts of its
// controls as UTF-8 ("id: text", one control after another) or presses the
// button PRESS in it and waits until that window or its control ID is gone
// (the box closed, the page left) or a modal box disables the window, so
// that what is found next is what the press led to. Gives up after a minute.
//   window_driver.exe texts TITLE ID
//   window_driver.exe press TITLE ID PRESS

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Search {
    std::wstring title;
    int id;
    HWND found = nullptr;
};

HWND visibleControl(HWND window, int id)
{
    struct Find {
        int id;
        HWND found = nullptr;
    } find{id};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM out) {
            auto *f = reinterpret_cast<Find *>(out);
            if (GetDlgCtrlID(child) == f->id && IsWindowVisible(child)) {
                f->found = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&find));
    return find.found;
}

std::wstring textOf(HWND window)
{
    // WM_GETTEXT rather than GetWindowText: it reaches another process's
    // controls too.
    const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::vector<wchar_t> text(static_cast<size_t>(length) + 1);
    SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    return text.data();
}

HWND waitForWindow(const std::wstring &title, int id)
{
    for (int tries = 0; tries < 1200; ++tries) {
        Search search{title, id};
        EnumWindows(
            [](HWND window, LPARAM out) {
                auto *s = reinterpret_cast<Search *>(out);
                if (IsWindowVisible(window) && textOf(window).find(s->title) != std::wstring::npos &&
                    visibleControl(window, s->id)) {
                    s->found = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        if (search.found)
            return search.found;
        Sleep(50);
    }
    return nullptr;
}

void print(const std::wstring &text)
{
    const int size = static_cast<int>(text.size());
    std::string utf8(
        static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (!((command == L"texts" && argc == 4) || (command == L"press" && argc == 5))) {
        std::fprintf(stderr, "usage: window_driver texts TITLE ID | press TITLE ID PRESS\n");
        return 2;
    }
    const HWND window = waitForWindow(argv[2], _wtoi(argv[3]));
    if (!window) {
        std::fprintf(stderr, "window_driver: no such window\n");
        return 1;
    }
    if (command == L"press") {
        const int press = _wtoi(argv[4]);
        const HWND button = visibleControl(window, press);
        if (!button) {
            std::fprintf(stderr, "window_driver: no button %d\n", press);
            return 1;
        }
        // Posted: the click may open a modal box that this must not wait for.
        PostMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(press, BN_CLICKED), reinterpret_cast<LPARAM>(button));
        for (int tries = 0; tries < 1200; ++tries) {
            if (!IsWindow(window) || !IsWindowVisible(window) || !IsWindowEnabled(window) ||
                !visibleControl(window, _wtoi(argv[3])))
                return 0;
            Sleep(50);
        }
        std::fprintf(stderr, "window_driver: the press changed nothing\n");
        return 1;
    }
    print(textOf(window) + L"\n");
    EnumChildWindows(
        window,
        [](HWND child, LPARAM) {
            if (IsWindowVisible(child))
                print(std::to_wstring(GetDlgCtrlID(child)) + L": " + textOf(child) + L"\n");
            return TRUE;
        },
        0);
    return 0;
}
