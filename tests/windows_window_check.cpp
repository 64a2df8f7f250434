// Run under Windows or Wine by scripts/windows-check while razuraviziv.exe runs: finds its
// main window by its title, as the task bar does, and prints its client size and whether it
// can be resized or maximised; with --wait, waits up to 60 s for the window to appear.
//   windows_window_check [--wait] [TITLE]

#include "console.h"

#include <windows.h>

#include <string>

int main(int argc, char* argv[])
{
    bool wait = false;
    std::wstring title = L"Razuraviziv";
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--wait") {
            wait = true;
        } else {
            wchar_t wide[256];
            MultiByteToWideChar(CP_UTF8, 0, argv[i], -1, wide, 256);
            title = wide;
        }
    }
    // The program makes its window first and shows it a moment later.
    HWND window = nullptr;
    for (int tries = 0; tries < (wait ? 600 : 1); ++tries) {
        window = FindWindowW(nullptr, title.c_str());
        if (window && IsWindowVisible(window))
            break;
        if (wait)
            Sleep(100);
    }
    if (!window || !IsWindowVisible(window)) {
        raz::write_console(raz::TConsoleStream::error, "no visible window of that title\n");
        return 1;
    }
    RECT client{};
    GetClientRect(window, &client);
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    std::string report = "client: " + std::to_string(client.right - client.left) + " x " +
                         std::to_string(client.bottom - client.top) + "\n";
    report += std::string("resizable: ") + ((style & WS_THICKFRAME) ? "yes" : "no") + "\n";
    report += std::string("maximize box: ") + ((style & WS_MAXIMIZEBOX) ? "yes" : "no") + "\n";
    report += std::string("minimize box: ") + ((style & WS_MINIMIZEBOX) ? "yes" : "no") + "\n";
    report += std::string("system menu: ") + ((style & WS_SYSMENU) ? "yes" : "no") + "\n";
    raz::write_console(raz::TConsoleStream::output, report);
    return 0;
}
