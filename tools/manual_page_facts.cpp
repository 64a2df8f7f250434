/*
 * Fills a manual page template by copying its text and replacing each @{name} with a value looked
 * up by name. A lookup and the helpers that word its value pass on a TFilledPage in which a
 * non-empty error means failure, so a reason found deep down travels up unchanged until the page
 * loop puts the line number before it. The first failure ends the work, and no partly filled page
 * is returned. Nothing is kept between calls.
 */
#include "manual_page_facts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <utility>

namespace raz {

namespace {

TFilledPage text(std::string value)
{
    return {std::move(value), {}};
}

// The text stays empty, so a caller has to test error before using the result.
TFilledPage refusal(std::string why)
{
    return {{}, std::move(why)};
}

// The page's sentences about these numbers are plural ("einen von vier Bildersätzen"), so
// one has no word here: it would need sentences of its own.
TFilledPage german_word(int number, std::string_view what)
{
    constexpr auto kWords = std::to_array<std::string_view>(
        {"zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun", "zehn", "elf", "zwölf"});
    // The word for n stands at index n - 2: 4 gives index 2, "vier". The range check below must
    // come first, as it keeps the index within 0 to 10.
    constexpr int kFirst = 2;
    if (number < kFirst || number >= kFirst + static_cast<int>(kWords.size()))
        return refusal(std::string(what) + " is " + std::to_string(number) + ", which has no German word here");
    return text(std::string(kWords[static_cast<std::size_t>(number - kFirst)]));
}

// A name as roff text in German quotes; a backslash, roff's escape, is written as \e.
std::string quoted(std::string_view name)
{
    std::string quote = "\\(Bq";
    for (const char c : name)
        quote += c == '\\' ? std::string_view("\\e") : std::string_view(&c, 1);
    // The German closing quote has the shape of the English opening one, hence lq at the end.
    return quote + "\\(lq";
}

TFilledPage listed(const std::vector<std::string>& names)
{
    if (names.empty())
        return refusal("there are no picture sets");
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Three names become "A, B oder C"; a single name gets no separator.
        if (i > 0)
            list += i + 1 == names.size() ? " oder " : ", ";
        list += quoted(names[i]);
    }
    return text(list);
}

// Millimetres as German writes them: 15, 12,5.
std::string decimal(double value)
{
    std::array<char, 32> digits{};
    // Without a precision, to_chars gives the shortest digits that read back as the same value,
    // whatever the locale: 15.0 gives "15", 12.5 gives "12.5".
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    std::string written(digits.data(), error == std::errc() ? end : digits.data());
    std::replace(written.begin(), written.end(), '.', ',');
    return written;
}

TFilledPage fact(std::string_view name, const TManualPageFacts& facts)
{
    const int set_count = static_cast<int>(facts.picture_set_names.size());
    // The values are functions so that only the requested one is worked out: a count without a
    // German word fails just those pages that ask for it.
    const std::pair<std::string_view, std::function<TFilledPage()>> kFacts[] = {
        {"picture_set_count", [&] { return german_word(set_count, "the number of picture sets"); }},
        {"last_picture_set",
         [&] { return set_count > 0 ? text(std::to_string(set_count - 1)) : refusal("there are no picture sets"); }},
        {"picture_set_names", [&] { return listed(facts.picture_set_names); }},
        {"max_worksheet_puzzles", [&] { return text(std::to_string(facts.max_worksheet_puzzles)); }},
        {"answer_key_entries",
         [&] { return german_word(facts.answer_key_entries, "the number of puzzles a page of the answer key"); }},
        {"pages_of_30_with_answer_key", [&] { return text(std::to_string(facts.pages_of_30_with_answer_key)); }},
        {"pages_of_30_with_solutions", [&] { return text(std::to_string(facts.pages_of_30_with_solutions)); }},
        {"worksheet_margin_mm", [&] { return text(decimal(facts.worksheet_margin_mm)); }},
        {"largest_seed", [&] { return text(std::to_string(facts.largest_seed)); }},
        {"operand_digit_choices", [&] { return text(facts.operand_digit_choices); }},
    };
    for (const auto& [known, value] : kFacts) {
        if (known == name)
            return value();
    }
    return refusal("unknown placeholder @{" + std::string(name) + "}");
}

bool is_name_character(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

int line_of(std::string_view page, std::size_t at)
{
    return 1 + static_cast<int>(std::count(page.begin(), page.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

}  // namespace

TFilledPage fill_manual_page(std::string_view page, const TManualPageFacts& facts)
{
    constexpr std::string_view kOpen = "@{";
    std::string filled;
    std::size_t done = 0;
    // The search resumes behind the closing brace in the template, so an inserted value is never
    // scanned for placeholders itself.
    for (std::size_t open = page.find(kOpen); open != std::string_view::npos; open = page.find(kOpen, done)) {
        const std::size_t first = open + kOpen.size();
        const std::size_t close =
            std::find_if_not(page.begin() + static_cast<std::ptrdiff_t>(first), page.end(), is_name_character) -
            page.begin();
        const std::string where = "line " + std::to_string(line_of(page, open)) + ": ";
        // The test for the page's end must come first, since page[close] would otherwise read past
        // it. The last test catches the empty name in "@{}".
        if (close == page.size() || page[close] != '}' || close == first)
            return refusal(where + "a placeholder @{ without its name and }");
        TFilledPage value = fact(page.substr(first, close - first), facts);
        if (!value.error.empty())
            return refusal(where + value.error);
        // In "bis @{largest_seed}." open is 4 and close 18: "bis " and the value are appended, and
        // done becomes 19, leaving "." for the end.
        filled.append(page.substr(done, open - done)).append(value.text);
        done = close + 1;
    }
    return text(filled.append(page.substr(done)));
}

}  // namespace raz
