// Plays a script of moves on a game session built natively, with the seeded random numbers
// of `razuraviziv --seed N`, and prints after each move what the player can see:
//   native_session SEED < script
// Script lines: "start D1 D2" (the operand digit counts), "press BUTTON ROW COLUMN" (0 left,
// 1 right, 2 middle), "new D1 D2", "example", "set ITEM", "close", "tick", "time MS" (the
// clock's reading).

#include "example_list.h"
#include "panel_descriptions.h"
#include "seeded_random.h"
#include "session.h"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

namespace {

class TScriptTime final : public raz::TTimeSource {
public:
    int64_t now_ms() override { return now; }
    int64_t now = 0;
};

// The same lines as the web tests write from the page's binding.
void print_state(const raz::TGameState& s, const raz::TOutcome& out)
{
    std::cout << "taken " << out.taken << "\n";
    std::cout << "score " << s.score << " errors " << s.error_count << " running " << s.clock_running << "\n";
    std::cout << "equations";
    for (const raz::TEquation& e : s.equations)
        std::cout << ' ' << e.a << (e.minus ? '-' : '+') << e.b << '=' << e.c;
    std::cout << "\nrows";
    for (int row = 1; row <= raz::kRowCount; ++row)
        std::cout << ' ' << raz::digit_of_row(s, row);
    std::cout << "\ncells";
    for (const auto& row : s.candidates) {
        std::cout << ' ';
        for (const bool shown : row)
            std::cout << (shown ? '1' : '0');
    }
    // The message's line break CR LF, written as \r\n on one line.
    std::string message = s.open_message ? *s.open_message : "-";
    for (std::size_t at = 0; (at = message.find_first_of("\r\n", at)) != std::string::npos; at += 2)
        message.replace(at, 1, message[at] == '\r' ? "\\r" : "\\n");
    std::cout << "\nmessage " << message << "\n";
    // What a screen reader hears of the equations, the lines joined by " | ".
    std::string spoken = raz::task_panel_description(s);
    for (std::size_t at = 0; (at = spoken.find('\n', at)) != std::string::npos;)
        spoken.replace(at, 1, " | ");
    std::cout << "spoken " << spoken << "\n";
}

int number(std::istringstream& in)
{
    int value = 0;
    in >> value;
    return value;
}

}  // namespace

int main(int argc, char* argv[])
{
    uint32_t seed = 0;
    const std::string text = argc == 2 ? argv[1] : "";
    if (text.empty() || std::from_chars(text.data(), text.data() + text.size(), seed).ptr != text.data() + text.size()) {
        std::fprintf(stderr, "usage: native_session SEED < script\n");
        return 2;
    }
    raz::TSeededRandom random(seed);
    TScriptTime time;
    raz::TGameSession session(random, time);

    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream in(line);
        std::string command;
        in >> command;
        raz::TOutcome out;
        if (command == "start") {
            const int d1 = number(in);
            out = session.start(d1, number(in));
        } else if (command == "press") {
            const int button = number(in);
            const int row = number(in);
            const int column = number(in);
            static constexpr raz::TMouseButton kButtons[] = {raz::TMouseButton::left, raz::TMouseButton::right,
                                                             raz::TMouseButton::middle};
            const std::optional<raz::TMove> move = raz::move_for_press(kButtons[button], row, column);
            if (move)
                out = session.apply(*move);
            else
                out.taken = false;
        } else if (command == "new") {
            const int d1 = number(in);
            out = session.apply(raz::TNewTask{d1, number(in)});
        } else if (command == "example") {
            out = session.apply(raz::TNextExample{raz::example_list()});
        } else if (command == "set") {
            out = session.apply(raz::TChoosePictureSet{number(in)});
        } else if (command == "close") {
            out = session.apply(raz::TCloseMessage{});
        } else if (command == "tick") {
            out = session.apply(raz::TClockTick{});
        } else if (command == "time") {
            time.now = number(in);
            continue;
        } else {
            continue;
        }
        print_state(session.state(), out);
    }
    return 0;
}
