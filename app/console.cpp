#include "console.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>
#else
#include <cstdio>
#endif

namespace raz {

#ifdef _WIN32

namespace {

HANDLE console_handle(TConsoleStream stream)
{
    HANDLE handle = GetStdHandle(stream == TConsoleStream::output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE)
        return handle;
    // Started from a command prompt without redirection: borrow the prompt's console.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
        return INVALID_HANDLE_VALUE;
    return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, 0, nullptr);
}

}  // namespace

void write_console(TConsoleStream stream, std::string_view utf8)
{
    const HANDLE handle = console_handle(stream);
    if (handle == INVALID_HANDLE_VALUE || utf8.empty())
        return;
    const int size = static_cast<int>(utf8.size());
    DWORD written = 0;
    if (GetFileType(handle) == FILE_TYPE_CHAR) {
        // A console shows UTF-16 whatever its code page.
        const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
        std::wstring wide(static_cast<size_t>(length), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
        WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    } else {
        WriteFile(handle, utf8.data(), static_cast<DWORD>(size), &written, nullptr);
    }
}

#else

void write_console(TConsoleStream stream, std::string_view utf8)
{
    std::FILE* file = stream == TConsoleStream::output ? stdout : stderr;
    std::fwrite(utf8.data(), 1, utf8.size(), file);
    std::fflush(file);
}

#endif

}  // namespace raz
