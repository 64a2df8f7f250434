#pragma once

#include <string>
#include <string_view>

namespace raz {

enum class TConsoleStream { output, error };

// Writes UTF-8 text to standard output or standard error. A windowed Windows program has
// neither: there the text goes to the console of the command prompt that started the program,
// or into the file or pipe that its output was sent to.
void write_console(TConsoleStream stream, std::string_view utf8);

// Whether the stream goes to a terminal (a console window), where progress may be shown.
bool console_is_terminal(TConsoleStream stream);

#ifdef _WIN32
// A text of the Windows API (UTF-16) as UTF-8.
std::string utf8_of(const wchar_t* text);
#endif

}  // namespace raz
