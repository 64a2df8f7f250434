/*
 * Turns plain numbers into the German status labels and the clock text, without touching the game
 * state.
 */
#include "status_text.h"

#include <cstdio>

namespace raz {

std::string error_text(int32_t error_count)
{
    return "Fehler " + std::to_string(error_count);
}

std::string score_text(int32_t score)
{
    return "Punkte " + std::to_string(score);
}

std::string clock_text(int64_t elapsed_ms, const std::string& separator)
{
    const int64_t whole_seconds = elapsed_ms / 1000;
    char minutes[8];
    char seconds[8];
    // The second % 60 drops whole hours: 3'675'000 ms are 3675 s or 61 minutes, shown as 01:15.
    std::snprintf(minutes, sizeof minutes, "%02d", static_cast<int>(whole_seconds / 60 % 60));
    std::snprintf(seconds, sizeof seconds, "%02d", static_cast<int>(whole_seconds % 60));
    return minutes + separator + seconds;
}

}  // namespace raz
