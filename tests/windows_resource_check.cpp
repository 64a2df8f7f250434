// Run under Windows or Wine by scripts/windows-check: reads back the version information, the
// icon and the manifest of a program file (razuraviziv.exe, or this program itself), as
// Explorer and the loader would, and prints them through write_console, one "key: value" a line.
//   windows_resource_check [PROGRAM.exe]

#include "console.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::string version_of(DWORD ms, DWORD ls)
{
    return std::to_string(HIWORD(ms)) + "." + std::to_string(LOWORD(ms)) + "." + std::to_string(HIWORD(ls)) + "." +
           std::to_string(LOWORD(ls));
}

// The icon group's directory as stored in a resource (GRPICONDIR with GRPICONDIRENTRY).
#pragma pack(push, 2)
struct TGroupIconEntry {
    BYTE width;
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bit_count;
    DWORD bytes;
    WORD id;
};
struct TGroupIconDir {
    WORD reserved;
    WORD type;
    WORD count;
};
#pragma pack(pop)

// What the manifest asks of Windows, as far as the program relies on it.
std::string manifest_report(HMODULE module)
{
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24) /* RT_MANIFEST */);
    if (!found)
        return "manifest: none\n";
    const char* data = static_cast<const char*>(LockResource(LoadResource(module, found)));
    const std::string manifest(data, SizeofResource(module, found));
    const auto has = [&manifest](const char* text) { return manifest.find(text) != std::string::npos; };
    std::string report;
    if (has("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""))
        report += "manifest: common controls 6\n";
    if (has("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"))
        report += "manifest: supported on Windows 10 and 11\n";
    if (has(">PerMonitorV2</dpiAwareness>"))
        report += "manifest: per-monitor DPI awareness\n";
    if (has("level=\"asInvoker\""))
        report += "manifest: runs as the user who starts it\n";
    return report;
}

}  // namespace

int main(int argc, char* argv[])
{
    std::string report;
    wchar_t path[MAX_PATH];
    if (argc > 1)
        MultiByteToWideChar(CP_UTF8, 0, argv[1], -1, path, MAX_PATH);
    else
        GetModuleFileNameW(nullptr, path, MAX_PATH);
    const HMODULE module = argc > 1 ? LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)
                                    : GetModuleHandleW(nullptr);
    if (!module) {
        raz::write_console(raz::TConsoleStream::error, "cannot read the program file\n");
        return 1;
    }
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &handle);
    std::vector<char> info(size);
    if (size == 0 || !GetFileVersionInfoW(path, 0, size, info.data())) {
        raz::write_console(raz::TConsoleStream::error, "no version information\n");
        return 1;
    }
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) && fixed) {
        report += "fixed file version: " + version_of(fixed->dwFileVersionMS, fixed->dwFileVersionLS) + "\n";
        report += "fixed product version: " + version_of(fixed->dwProductVersionMS, fixed->dwProductVersionLS) + "\n";
    }
    WORD* translation = nullptr;
    if (VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length) &&
        length >= 4) {
        wchar_t block[64];
        wsprintfW(block, L"\\StringFileInfo\\%04x%04x\\", translation[0], translation[1]);
        report += "translation: " + raz::utf8_of(block) + "\n";
        for (const wchar_t* key : {L"FileDescription", L"FileVersion", L"ProductName", L"ProductVersion"}) {
            const std::wstring query = std::wstring(block) + key;
            wchar_t* value = nullptr;
            if (VerQueryValueW(info.data(), query.c_str(), reinterpret_cast<void**>(&value), &length) && value)
                report += raz::utf8_of(key) + ": " + raz::utf8_of(value) + "\n";
        }
    }
    // The first icon group is the one Explorer shows for the file.
    if (HRSRC found = FindResourceW(module, L"MAINICON", MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */)) {
        const auto* dir = static_cast<const TGroupIconDir*>(LockResource(LoadResource(module, found)));
        const auto* entries = reinterpret_cast<const TGroupIconEntry*>(dir + 1);
        report += "MAINICON sizes:";
        for (WORD i = 0; i < dir->count; ++i)
            report += " " + std::to_string(entries[i].width == 0 ? 256 : entries[i].width);
        report += "\n";
    }
    report += manifest_report(module);
    raz::write_console(raz::TConsoleStream::output, report);
    return 0;
}
