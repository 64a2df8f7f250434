/*
 * Writes UTF-8 text to a standard stream and tells whether that stream is a terminal, once for
 * Windows and once for other systems. On Windows both functions get their handle from
 * open_console, and TConsoleHandle closes it at the end of the call if it was opened here.
 * Failures stay silent: write_console returns nothing to its caller.
 */
#include "console.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>
#else
#include <cstdio>
#include <unistd.h>
#endif

namespace raz {

#ifdef _WIN32

namespace {

// The handle to write to; owned is set when it was opened here and must be closed again.
struct TConsoleHandle {
    HANDLE handle = INVALID_HANDLE_VALUE;
    bool owned = false;

    TConsoleHandle() = default;
    // A copy would close the same handle twice, so open_console fills the caller's object instead
    // of returning one.
    TConsoleHandle(const TConsoleHandle&) = delete;
    TConsoleHandle& operator=(const TConsoleHandle&) = delete;
    ~TConsoleHandle()
    {
        if (owned && handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
};

void open_console(TConsoleStream stream, TConsoleHandle& console)
{
    HANDLE handle = GetStdHandle(stream == TConsoleStream::output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    // GetStdHandle gives null when the process has no such stream and INVALID_HANDLE_VALUE on
    // failure. A handle found here belongs to the process, so owned stays false.
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE) {
        console.handle = handle;
        return;
    }
    // Started from a command prompt without redirection: borrow the prompt's console.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
        return;
    // Access denied means that a console is already attached, for instance by an earlier call, so
    // it can be opened all the same.
    console.handle = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, 0, nullptr);
    console.owned = true;
}

}  // namespace

void write_console(TConsoleStream stream, std::string_view utf8)
{
    TConsoleHandle console;
    open_console(stream, console);
    const HANDLE handle = console.handle;
    if (handle == INVALID_HANDLE_VALUE || utf8.empty())
        return;
    const int size = static_cast<int>(utf8.size());
    DWORD written = 0;
    if (GetFileType(handle) == FILE_TYPE_CHAR) {
        // A console shows UTF-16 whatever its code page.
        const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
        std::wstring wide(static_cast<size_t>(length), L'\0');
        // The first call only measured. With an explicit size no terminating null is counted or
        // written.
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
        WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    } else {
        WriteFile(handle, utf8.data(), static_cast<DWORD>(size), &written, nullptr);
    }
}

std::string utf8_of(const wchar_t* text)
{
    // Length -1 includes the terminating null: L"A" gives 2, hence a string of length 1.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size > 0 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

bool console_is_terminal(TConsoleStream stream)
{
    TConsoleHandle console;
    open_console(stream, console);
    return console.handle != INVALID_HANDLE_VALUE && GetFileType(console.handle) == FILE_TYPE_CHAR;
}

#else

void write_console(TConsoleStream stream, std::string_view utf8)
{
    std::FILE* file = stream == TConsoleStream::output ? stdout : stderr;
    std::fwrite(utf8.data(), 1, utf8.size(), file);
    // Needed before std::_Exit, which need not flush the streams.
    std::fflush(file);
}

bool console_is_terminal(TConsoleStream stream)
{
    return isatty(stream == TConsoleStream::output ? STDOUT_FILENO : STDERR_FILENO) == 1;
}

#endif

}  // namespace raz
