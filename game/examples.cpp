#include "examples.h"

#include "board.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>

namespace raz {
namespace {

bool equal_ignoring_case(const std::string& x, const std::string& y)
{
    return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](unsigned char p, unsigned char q) {
        return std::tolower(p) == std::tolower(q);
    });
}

using TItem = std::vector<std::string>::const_iterator;

// The integer of the item at the reader position; the position moves on by one.
int32_t next_example_value(TItem& position, TItem end)
{
    if (position == end)
        throw TExampleListError("Die Beispielliste ist zu kurz");
    const std::string& text = *position;
    int32_t value = 0;
    const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || last != text.data() + text.size())
        throw TExampleListError("'" + text + "' ist kein gültiger Integerwert");
    ++position;
    return value;
}

// One example as the list stores it, read whole before anything of the game changes.
struct TStoredExample {
    int32_t setting_1 = 0;
    int32_t setting_2 = 0;
    TEquations equations{};
    int32_t max_result = 0;
};

TStoredExample read_example(const std::vector<std::string>& items, int32_t number)
{
    const std::string marker = std::string(1, '[').append(std::to_string(number));
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&marker](const std::string& item) { return equal_ignoring_case(item, marker); });
    if (found == items.end())
        throw TExampleListError("Beispiel " + marker + " fehlt in der Beispielliste");
    TItem position = std::next(found);
    const TItem end = items.end();

    TStoredExample example;
    example.setting_1 = next_example_value(position, end);
    example.setting_2 = next_example_value(position, end);
    for (TEquation& e : example.equations) {
        e.a = next_example_value(position, end);
        e.b = next_example_value(position, end);
        e.c = next_example_value(position, end);
        example.max_result = std::max(example.max_result, e.c);
        e.minus = next_example_value(position, end) == 1;
    }
    return example;
}

}  // namespace

void load_next_example(TGameState& s, TGamePorts& ports, const std::vector<std::string>& items, TOutcome& out)
{
    // A list that fails half-way must leave the puzzle on the board as it was.
    const TStoredExample example = read_example(items, s.next_example);

    // A stored setting that names neither count shows none as chosen, and counts as two
    // digits, as any choice but the first does.
    const auto shown = [](int32_t setting) { return setting == 0 ? 1 : setting == 1 ? 2 : 0; };
    out.operand_digits = {shown(example.setting_1), shown(example.setting_2)};
    s.operand_digits_1 = example.setting_1 == 0 ? 1 : 2;
    s.operand_digits_2 = example.setting_2 == 0 ? 1 : 2;
    // An example is dealt by no seed, and its pictures take random numbers that puzzles of
    // the seed would have had.
    s.dealt_in_line = false;
    s.equations = example.equations;
    s.max_result = example.max_result;
    reset_board(s, ports.random, out);
    s.next_example = (s.next_example + 1) % 2;
}

}  // namespace raz
