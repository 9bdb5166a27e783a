// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

// Another program on the clipboard: it offers text through OLE, as most
// Windows programs do, in one of the forms found in the wild. It says
// "ready" once the text is on the clipboard and keeps serving it until it is
// ended (at most a minute).
//   clipboard_source.exe FORM COUNT TEXT
// The data is TEXT repeated COUNT times, and then, by FORM:
//   terminated    a NUL, as the format asks for;
//   unterminated  nothing: the text fills the whole memory block;
//   oddbyte       no NUL but one stray byte, an odd-sized block;
//   stream        with its NUL, as a stream only;
//   memoryforstream  with its NUL, refusing a request for memory and
//                 answering a request for a stream with memory.

#include <windows.h>
#include <ole2.h>
#include <shlobj.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

std::wstring form, text;

class Source : public IDataObject {
    static bool asStream() { return form == L"stream" || form == L"memoryforstream"; }
    static DWORD medium() { return asStream() ? TYMED_ISTREAM : TYMED_HGLOBAL; }

public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **out) override
    {
        if (iid == IID_IUnknown || iid == IID_IDataObject) {
            *out = static_cast<IDataObject *>(this);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // It lives as long as the program.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC *format, STGMEDIUM *medium) override
    {
        if (QueryGetData(format) != S_OK)
            return DV_E_FORMATETC;
        const bool terminated = form == L"terminated" || asStream();
        const SIZE_T textBytes = text.size() * sizeof(wchar_t);
        const SIZE_T bytes = textBytes + (terminated ? sizeof(wchar_t) : form == L"oddbyte" ? 1 : 0);
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
        if (!memory)
            return E_OUTOFMEMORY;
        auto *data = static_cast<char *>(GlobalLock(memory));
        std::memcpy(data, text.data(), textBytes);
        if (terminated)
            std::memset(data + textBytes, 0, sizeof(wchar_t));
        else if (form == L"oddbyte")
            data[textBytes] = 'A';
        GlobalUnlock(memory);
        medium->pUnkForRelease = nullptr;
        if (form == L"stream") {
            medium->tymed = TYMED_ISTREAM;
            return CreateStreamOnHGlobal(memory, TRUE, &medium->pstm);
        }
        medium->tymed = TYMED_HGLOBAL;
        medium->hGlobal = memory;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC *, STGMEDIUM *) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC *format) override
    {
        return format->cfFormat == CF_UNICODETEXT && (format->tymed & medium()) ? S_OK : DV_E_FORMATETC;
    }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC *, FORMATETC *out) override
    {
        out->ptd = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC *, STGMEDIUM *, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC **out) override
    {
        if (direction != DATADIR_GET)
            return E_NOTIMPL;
        FORMATETC format = {CF_UNICODETEXT, nullptr, DVASPECT_CONTENT, -1, medium()};
        return SHCreateStdEnumFmtEtc(1, &format, out);
    }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC *, DWORD, IAdviseSink *, DWORD *) override
    {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA **) override { return OLE_E_ADVISENOTSUPPORTED; }
};

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: clipboard_source FORM COUNT TEXT\n");
        return 2;
    }
    form = argv[1];
    for (unsigned long n = std::wcstoul(argv[2], nullptr, 10); n > 0; --n)
        text += argv[3];
    if (OleInitialize(nullptr) != S_OK)
        return 1;
    Source source;
    const HRESULT set = OleSetClipboard(&source);
    if (set != S_OK) {
        std::fprintf(stderr, "OleSetClipboard: 0x%lx\n", static_cast<unsigned long>(set));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    // OLE calls from the reader arrive as messages.
    const DWORD end = GetTickCount() + 60000;
    while (GetTickCount() < end) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    }
    OleUninitialize();
    return 0;
}
