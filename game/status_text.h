#pragma once

#include <cstdint>
#include <string>

namespace raz {

// "Fehler 3"
std::string error_text(int32_t error_count);

// "Punkte -15"
std::string score_text(int32_t score);

// Two-digit minutes and seconds of the elapsed time, hours left out: "01:15".
std::string clock_text(int64_t elapsed_ms, const std::string& separator);

}  // namespace raz
