// Plays many seeded games of random events through the game's entry points and checks every
// step against the rules and the state's invariants. On the first violation it prints the
// seed, the step and the events that led there, shrunk to a short reproduction.
//
//   soak [--first-seed N] [--games G] [--steps S] [--inject-fault scoring|mapping]
//
// Game n plays S events from seed N + n. --inject-fault plants a fault in the game (a scoring
// fault, or a fault of the press mapping), to show that the soak finds and shrinks one.

#include "soak_game.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using raz::soak::TEvent;
using raz::soak::TPlantedFault;
using raz::soak::TSoakGame;
using raz::soak::TSoakRandom;

// With no arguments, 20 games of 5,000 steps are played from seeds 1 to 20, 100,000 steps in all.
struct TOptions {
    uint64_t first_seed = 1;
    uint64_t games = 20;
    uint64_t steps = 5'000;
    TPlantedFault planted = TPlantedFault::none;
};

struct TGameSetup {
    uint32_t game_seed;
    int item_1;
    int item_2;
};

struct TViolation {
    std::size_t step;  // index of the event that broke a rule
    std::string what;
};

// The setup is drawn from the same stream as the events, so it must be drawn before the first
// event and in this order, or a seed would give another game. The game seed keeps only the low 32
// bits of the seed.
TGameSetup setup_of(uint64_t seed, TSoakRandom& events)
{
    // An item is -1 about one time in ten, otherwise 0 or 1 with equal chance. The second number
    // is drawn only when the first is above 10.
    const auto item = [&events] { return events.chance(10) ? -1 : static_cast<int>(events.between(0, 1)); };
    const int item_1 = item();
    const int item_2 = item();
    return {static_cast<uint32_t>(seed), item_1, item_2};
}

// Plays the events on a fresh game up to the first violation, whose step is then the index of the
// last event needed. The result is empty when no event breaks a rule, as with an empty list.
std::optional<TViolation> replay(const TGameSetup& setup, const std::vector<TEvent>& events, TPlantedFault planted)
{
    TSoakGame game(setup.game_seed, setup.item_1, setup.item_2);
    game.planted = planted;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (std::optional<std::string> what = game.play(events[i]))
            return TViolation{i, *what};
    }
    return std::nullopt;
}

// The events with every press that hits a row's digit or help cell aimed at that cell, so
// that dropping the events before it keeps what it does.
std::vector<TEvent> aimed(const TGameSetup& setup, const std::vector<TEvent>& events, TPlantedFault planted)
{
    TSoakGame game(setup.game_seed, setup.item_1, setup.item_2);
    game.planted = planted;
    std::vector<TEvent> result;
    for (const TEvent& e : events) {
        // The aim is taken on the board as it stands before the event, and the aimed form is the
        // one played, so the game stays in step with the result. The event that breaks a rule is
        // kept as the last one.
        result.push_back(game.aimed_form(e));
        if (game.play(result.back()))
            break;
    }
    return result;
}

// Drops chunks of events, halving the chunk size, for as long as some violation remains.
std::vector<TEvent> shrink(const TGameSetup& setup, std::vector<TEvent> events, TPlantedFault planted)
{
    // The time is looked at only between passes, so a pass under way still runs until it drops a
    // chunk or reaches the end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Eight events are tried in chunks of 4, 2 and 1. A single event gives a chunk of 0 and comes
    // back as it is.
    for (std::size_t chunk = events.size() / 2; chunk >= 1; chunk /= 2) {
        bool dropped = true;
        while (dropped && std::chrono::steady_clock::now() < deadline) {
            dropped = false;
            for (std::size_t from = 0; from < events.size(); from += chunk) {
                std::vector<TEvent> fewer(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(from));
                const std::size_t to = std::min(events.size(), from + chunk);
                fewer.insert(fewer.end(), events.begin() + static_cast<std::ptrdiff_t>(to), events.end());
                // Any violation counts, so the shorter list may break another rule than before.
                // Events after the breaking one are cut: a violation at step 2 leaves three
                // events. The scan then restarts at the front, because the list it was walking has
                // been replaced.
                if (const std::optional<TViolation> v = replay(setup, fewer, planted)) {
                    fewer.resize(v->step + 1);
                    events = std::move(fewer);
                    dropped = true;
                    break;
                }
            }
        }
    }
    return events;
}

bool parse(int argc, char* argv[], TOptions& options)
{
    for (int i = 1; i < argc; ++i) {
        // Moves i onto the value, so that the loop does not take it for an option. A missing
        // value, or one with trailing characters such as 12x, is refused.
        const auto number = [&](uint64_t& into) {
            if (i + 1 >= argc)
                return false;
            char* end = nullptr;
            into = std::strtoull(argv[++i], &end, 10);
            return *end == '\0';
        };
        bool ok = true;
        if (std::strcmp(argv[i], "--first-seed") == 0)
            ok = number(options.first_seed);
        else if (std::strcmp(argv[i], "--games") == 0)
            ok = number(options.games);
        else if (std::strcmp(argv[i], "--steps") == 0)
            ok = number(options.steps);
        else if (std::strcmp(argv[i], "--inject-fault") == 0 && i + 1 < argc) {
            const char* kind = argv[++i];
            // The value none marks an unknown name here, and is refused below.
            options.planted = std::strcmp(kind, "scoring") == 0   ? TPlantedFault::scoring
                              : std::strcmp(kind, "mapping") == 0 ? TPlantedFault::press_mapping
                                                                  : TPlantedFault::none;
            ok = options.planted != TPlantedFault::none;
        }
        else
            ok = false;
        if (!ok) {
            std::fprintf(stderr, "usage: soak [--first-seed N] [--games G] [--steps S] [--inject-fault scoring|mapping]\n");
            return false;
        }
    }
    return true;
}

}  // namespace

// The exit code is 0 when no step broke a rule, 1 at the first violation and 2 for a bad command
// line.
int main(int argc, char* argv[])
{
    TOptions options;
    if (!parse(argc, argv, options))
        return 2;

    const auto started = std::chrono::steady_clock::now();
    std::map<std::string, uint64_t> counts;
    uint64_t steps = 0;
    int32_t lowest_score = 0;
    int32_t highest_score = 0;
    uint64_t closing_messages = 0;
    for (uint64_t n = 0; n < options.games; ++n) {
        const uint64_t seed = options.first_seed + n;
        TSoakRandom random(seed);
        const TGameSetup setup = setup_of(seed, random);
        TSoakGame game(setup.game_seed, setup.item_1, setup.item_2);
        game.planted = options.planted;
        std::vector<TEvent> played;
        played.reserve(options.steps);
        for (uint64_t step = 0; step < options.steps; ++step) {
            const TEvent e = raz::soak::random_event(random);
            // Recorded before it is played, so that the breaking event ends the list that is
            // shrunk.
            played.push_back(e);
            const std::optional<std::string> what = game.play(e);
            ++steps;
            if (what) {
                std::printf("VIOLATION in game seed %llu at step %llu: %s\n", static_cast<unsigned long long>(seed),
                            static_cast<unsigned long long>(step), what->c_str());
                std::printf("Start: game seed %u, operand items %d and %d\n", setup.game_seed, setup.item_1,
                            setup.item_2);
                const std::vector<TEvent> shortest =
                    shrink(setup, aimed(setup, played, options.planted), options.planted);
                // Played once more to learn which rule the short list breaks, since it need not be
                // the one printed above. Nothing is found if the aimed events no longer break a
                // rule.
                const std::optional<TViolation> again = replay(setup, shortest, options.planted);
                std::printf("Shrunk to %zu event%s:\n", shortest.size(), shortest.size() == 1 ? "" : "s");
                for (std::size_t i = 0; i < shortest.size(); ++i)
                    std::printf("  %zu. %s\n", i + 1, shortest[i].describe().c_str());
                std::printf("which breaks: %s\n", again ? again->what.c_str() : "(nothing: shrinking lost it)");
                // Steps count from 0, so a violation at step 41 needs 42 steps to come up again.
                std::printf("Replay the whole game: soak --first-seed %llu --games 1 --steps %llu\n",
                            static_cast<unsigned long long>(seed), static_cast<unsigned long long>(step + 1));
                return 1;
            }
            // Indexed by the number of the event's kind, so the names must keep the order of that
            // enum, and a new kind needs a name here.
            const char* kinds[] = {"presses", "new tasks", "example loads", "picture-set switches", "clock ticks",
                                   "closings of the message"};
            ++counts[kinds[static_cast<int>(e.kind)]];
            lowest_score = std::min(lowest_score, game.state().score);
            highest_score = std::max(highest_score, game.state().score);
        }
        closing_messages += static_cast<uint64_t>(game.closing_messages());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%llu games, %llu steps in %.1f s, violations: none\n", static_cast<unsigned long long>(options.games),
                static_cast<unsigned long long>(steps), seconds);
    for (const auto& [kind, count] : counts)
        std::printf("  %s: %llu\n", kind.c_str(), static_cast<unsigned long long>(count));
    std::printf("  closing messages: %llu\n", static_cast<unsigned long long>(closing_messages));
    std::printf("  scores seen: %d to %d\n", lowest_score, highest_score);
    return 0;
}
