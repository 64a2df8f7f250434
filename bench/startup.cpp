// Start-up of the game against an empty Qt window of the same size: the time from starting
// the process to the first completed paint (of both panels, for the game) and the peak memory.
//
//   razstartup [--runs N]          N starts of each, taken in turns; prints medians and ratios
//   razstartup --child game|empty  one start, which prints when its paint was done and quits
//
// Runs on the platform of the environment (offscreen when there is no display); under
// xvfb-run it measures a real X window.

#include "fzizode.h"
#include "seeded_random.h"
#include "steady_time_source.h"

#include <QApplication>
#include <QTimer>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

int64_t monotonic_ns()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// Waits for the first paint of each watched widget, then reports once the event loop has
// finished that round of painting (and flushed it to the screen).
class TFirstPaints : public QObject {
public:
    explicit TFirstPaints(std::vector<QWidget*> watched) : waiting_(std::move(watched))
    {
        for (QWidget* widget : waiting_)
            widget->installEventFilter(this);
    }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        std::erase(waiting_, static_cast<QWidget*>(object));
        object->removeEventFilter(this);
        if (waiting_.empty()) {
            QTimer::singleShot(0, [] {
                std::printf("%lld\n", static_cast<long long>(monotonic_ns()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    std::vector<QWidget*> waiting_;
};

int run_child(int argc, char* argv[], bool game)
{
    QApplication app(argc, argv);
    if (game) {
        raz::TSeededRandom random(1);
        TSteadyTimeSource time;
        Tfzizode window(random, time);
        TFirstPaints paints({window.findChild<QWidget*>(QStringLiteral("PaintBox1")),
                             window.findChild<QWidget*>(QStringLiteral("PaintBox2"))});
        window.show();
        return QApplication::exec();
    }
    QWidget window;
    window.setFixedSize(1032, 626);
    TFirstPaints paints({&window});
    window.show();
    return QApplication::exec();
}

struct TStart {
    double ms;
    long peak_kb;
};

// Starts this program as a child and takes its time to the painted window and its peak memory.
bool measure(const char* self, const char* kind, TStart& result)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    const int64_t started = monotonic_ns();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(self, self, "--child", kind, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty())
        return false;
    result.ms = static_cast<double>(std::strtoll(text.c_str(), nullptr, 10) - started) / 1e6;
    result.peak_kb = usage.ru_maxrss;
    return true;
}

template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0)
        return run_child(argc, argv, std::strcmp(argv[2], "game") == 0);

    int runs = 15;
    if (argc == 3 && std::strcmp(argv[1], "--runs") == 0)
        runs = std::max(1, std::atoi(argv[2]));
    else if (argc != 1) {
        std::fprintf(stderr, "usage: razstartup [--runs N]\n");
        return 2;
    }

    std::vector<double> game_ms, empty_ms;
    std::vector<long> game_kb, empty_kb;
    for (int i = 0; i < runs; ++i) {
        TStart game{}, empty{};
        if (!measure(argv[0], "game", game) || !measure(argv[0], "empty", empty)) {
            std::fprintf(stderr, "a start failed\n");
            return 1;
        }
        game_ms.push_back(game.ms);
        empty_ms.push_back(empty.ms);
        game_kb.push_back(game.peak_kb);
        empty_kb.push_back(empty.peak_kb);
    }
    const double g = median(game_ms), e = median(empty_ms);
    const long gk = median(game_kb), ek = median(empty_kb);
    std::printf("platform %s, %d starts each, medians\n", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "xcb" : qgetenv("QT_QPA_PLATFORM").constData(), runs);
    std::printf("%-34s %10s %12s\n", "", "to painted", "peak memory");
    std::printf("%-34s %7.1f ms %9.1f MB\n", "game (both panels painted)", g, gk / 1024.0);
    std::printf("%-34s %7.1f ms %9.1f MB\n", "empty window of the same size", e, ek / 1024.0);
    std::printf("%-34s %9.2f x %10.2f x\n", "game / empty", g / e, static_cast<double>(gk) / static_cast<double>(ek));
    return 0;
}
