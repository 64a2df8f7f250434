// Run under Windows or Wine by scripts/windows-check: prints the program that a shortcut
// (.lnk, such as a Start-menu entry) starts, and its icon, as the shell reads them.
//   windows_shortcut_target SHORTCUT.lnk

#include "console.h"

#include <windows.h>

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <string>

// Loads the shortcut into a shell link object through its IPersistFile interface, then asks the
// same object for the target and the icon, since the link is empty until Load has succeeded. The
// exit status is 2 for a wrong number of arguments, 1 when COM or the shortcut fails, and 0 once
// the report is printed.
int main(int argc, char* argv[])
{
    if (argc != 2) {
        raz::write_console(raz::TConsoleStream::error, "usage: windows_shortcut_target SHORTCUT.lnk\n");
        return 2;
    }
    wchar_t path[MAX_PATH];
    MultiByteToWideChar(CP_UTF8, 0, argv[1], -1, path, MAX_PATH);
    if (FAILED(CoInitialize(nullptr)))
        return 1;
    // Stays 1 until the report is out, so a failure at any nested step falls through to the
    // releases and the single message at the end.
    int status = 1;
    IShellLinkW* link = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&link)))) {
        IPersistFile* file = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            wchar_t target[MAX_PATH] = {};
            wchar_t icon[MAX_PATH] = {};
            int icon_index = 0;
            // SLGP_RAWPATH returns the target as stored, so environment variables in it are not
            // expanded.
            if (SUCCEEDED(file->Load(path, STGM_READ)) &&
                SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH))) {
                link->GetIconLocation(icon, MAX_PATH, &icon_index);
                raz::write_console(raz::TConsoleStream::output, "target: " + raz::utf8_of(target) + "\nicon: " + raz::utf8_of(icon) +
                                                                    "," + std::to_string(icon_index) + "\n");
                status = 0;
            }
            file->Release();
        }
        link->Release();
    }
    // Both interfaces must be released before COM is shut down.
    CoUninitialize();
    if (status != 0)
        raz::write_console(raz::TConsoleStream::error, "cannot read the shortcut\n");
    return status;
}
