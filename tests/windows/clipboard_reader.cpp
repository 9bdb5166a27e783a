// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

// Another program reading the clipboard through OLE: it asks for
// CF_UNICODETEXT in one medium and prints the medium it got and the text,
// as UTF-8, or "refused".
//   clipboard_reader.exe memory|stream

#include <windows.h>
#include <ole2.h>

#include <cstdio>
#include <string>

namespace {

// Stops at the first NUL or after `units` wide characters, whichever comes first, so a text
// without a NUL is not read past its end.
void print(const wchar_t *text, size_t units)
{
    size_t n = 0;
    while (n < units && text[n])
        ++n;
    const int size = static_cast<int>(n);
    // The first call only measures. Given an explicit length it counts no NUL: a lone Ж gives 2
    // bytes. An empty text gives 0 and prints as a bare line.
    std::string utf8(static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, text, size, nullptr, 0, nullptr, nullptr)),
                     '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, size, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr);
    std::printf("%s\n", utf8.c_str());
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: clipboard_reader memory|stream\n");
        return 2;
    }
    const bool stream = std::wstring(argv[1]) == L"stream";
    if (OleInitialize(nullptr) != S_OK)
        return 1;
    IDataObject *clipboard = nullptr;
    if (OleGetClipboard(&clipboard) != S_OK)
        return 1;
    FORMATETC format = {CF_UNICODETEXT, nullptr, DVASPECT_CONTENT, -1, DWORD(stream ? TYMED_ISTREAM : TYMED_HGLOBAL)};
    STGMEDIUM medium = {};
    // The answer may come in another medium than the one asked for, so the branches go by
    // medium.tymed.
    if (clipboard->GetData(&format, &medium) != S_OK) {
        std::printf("refused\n");
    } else if (medium.tymed == TYMED_HGLOBAL) {
        std::printf("memory\n");
        const auto *text = static_cast<const wchar_t *>(GlobalLock(medium.hGlobal));
        // GlobalSize counts bytes; the division drops an odd last one, so 13 bytes are 6 units.
        print(text, GlobalSize(medium.hGlobal) / sizeof(wchar_t));
        GlobalUnlock(medium.hGlobal);
    } else if (medium.tymed == TYMED_ISTREAM) {
        std::printf("stream\n");
        std::wstring text;
        const LARGE_INTEGER start = {};
        // The stream may arrive positioned after its text.
        medium.pstm->Seek(start, STREAM_SEEK_SET, nullptr);
        wchar_t buffer[1024];
        ULONG read = 0;
        // Read can succeed at the end of the stream too, so a count of zero also ends the loop.
        while (SUCCEEDED(medium.pstm->Read(buffer, sizeof buffer, &read)) && read > 0)
            text.append(buffer, read / sizeof(wchar_t));
        print(text.c_str(), text.size());
    } else {
        std::printf("medium %lu\n", static_cast<unsigned long>(medium.tymed));
    }
    ReleaseStgMedium(&medium);
    clipboard->Release();
    OleUninitialize();
    return 0;
}
