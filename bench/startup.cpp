// Start-up of the game against an empty Qt window of the same size and the same window with
// one label: each started as a process of its own, in turns, with its phases and peak memory.
//
//   razstartup [--runs N] [--peer NAME=COMMAND]...
//       N starts of each (and of each peer), taken in turns; prints medians and ratios
//   razstartup --child game|empty|label
//       one start, which prints the moments of its phases and quits shortly after painting
//
// The phases, from the parent's fork: libraries loaded to main, the QApplication, the window's
// construction, show to the first paint event, and painting until the event loop has flushed
// that round. On an X display the parent also sees, through the Damage extension, when the
// child's window first receives its pixels ("on screen"); that is also how a peer (any other
// program, e.g. another puzzle game) is timed: it is ended once its window has been drawn.
// Peak memory is the child's maximum resident set, as the kernel counts it; CPU time is the
// child's user and system time, which a machine busy with other work stretches far less than
// the time on the clock; page faults count the pages first touched. A child of ours tells all
// three as they stand once it has painted; a peer's are read from /proc once its window is seen
// drawn.
//
// Runs on the platform of the environment (offscreen when there is no display); under
// xvfb-run with a window manager it measures real X windows.

#include "application_start.h"
#include "fzizode.h"
#include "screen_fit.h"
#include "seeded_random.h"
#include "steady_time_source.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWindow>

#ifdef RAZ_STARTUP_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#endif

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

int64_t monotonic_ns()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// The moments a child passes, in the order they come; printed as "name nanoseconds".
const char* const kMoments[] = {"main", "application", "window", "first_paint", "painted"};

void tell(const char* moment, int64_t at = monotonic_ns())
{
    std::printf("%s %lld\n", moment, static_cast<long long>(at));
    std::fflush(stdout);
}

// How long a child's window stays once painted, so that the parent can still tell whose window
// it saw drawn: a quick one would be gone before the parent reads its owner.
constexpr int kLingerMs = 200;

// The child's CPU time, peak memory and page faults once painted, as "cpu_us", "peak_kb" and
// "faults" lines: what it does while it lingers does not count.
void tell_usage()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long long cpu_us = (static_cast<long long>(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1'000'000 +
                             usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    std::printf("cpu_us %lld\npeak_kb %ld\nfaults %ld\n", cpu_us, usage.ru_maxrss, usage.ru_minflt + usage.ru_majflt);
    std::fflush(stdout);
}

// Tells the first paint event of any watched widget, and once each has painted, tells when
// the event loop has finished that round of painting (and flushed it to the screen).
class TFirstPaints : public QObject {
public:
    explicit TFirstPaints(std::vector<QWidget*> watched) : waiting_(std::move(watched))
    {
        for (QWidget* widget : waiting_)
            widget->installEventFilter(this);
    }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Paints of a window not yet exposed go nowhere (the game's controls paint once off the
        // screen while the window manager maps the window).
        if (event->type() != QEvent::Paint || !static_cast<QWidget*>(object)->window()->windowHandle()->isExposed())
            return false;
        if (!first_told_) {
            tell("first_paint");
            first_told_ = true;
        }
        std::erase(waiting_, static_cast<QWidget*>(object));
        object->removeEventFilter(this);
        if (waiting_.empty()) {
            QTimer::singleShot(0, [] {
                tell("painted");
                tell_usage();
                QTimer::singleShot(kLingerMs, &QCoreApplication::quit);
            });
        }
        return false;
    }

private:
    std::vector<QWidget*> waiting_;
    bool first_told_ = false;
};

int run_child(int argc, char* argv[], const char* kind)
{
    const int64_t entered = monotonic_ns();
    tell("main", entered);
    if (std::strcmp(kind, "game") == 0) {
        // As the program's main does it.
        const std::unique_ptr<QApplication> app = raz::start_application(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Razuraviziv"));
        raz::fit_screens_to_window(raz::kWindowClientSize);
        tell("application");
        raz::TSeededRandom random(1);
        TSteadyTimeSource time;
        Tfzizode window(random, time, 1);
        tell("window");
        TFirstPaints paints({window.findChild<QWidget*>(QStringLiteral("PaintBox1")),
                             window.findChild<QWidget*>(QStringLiteral("PaintBox2"))});
        window.show();
        return QApplication::exec();
    }
    QApplication app(argc, argv);
    tell("application");
    QWidget window;
    window.setFixedSize(raz::kWindowClientSize);
    if (std::strcmp(kind, "label") == 0)
        new QLabel(QStringLiteral("Razuraviziv"), &window);
    tell("window");
    TFirstPaints paints({&window});
    window.show();
    return QApplication::exec();
}

#ifdef RAZ_STARTUP_X11

// The few calls of libXdamage, which Debian ships without its header in a plain Qt setup.
using Damage = XID;
struct XDamageNotifyEvent {
    int type;
    unsigned long serial;
    Bool send_event;
    Display* display;
    Drawable drawable;
    Damage damage;
    int level;
    Bool more;
    Time timestamp;
    XRectangle area;
    XRectangle geometry;
};
constexpr int kDamageReportRawRectangles = 0;

// Watches the display for the first drawing into a top-level window of a given process.
class TScreenWatch {
public:
    TScreenWatch()
    {
        display_ = XOpenDisplay(nullptr);
        void* library = display_ ? dlopen("libXdamage.so.1", RTLD_NOW) : nullptr;
        if (!library)
            return;
        query_ = reinterpret_cast<decltype(query_)>(dlsym(library, "XDamageQueryExtension"));
        create_ = reinterpret_cast<decltype(create_)>(dlsym(library, "XDamageCreate"));
        int error_base = 0;
        if (!query_ || !create_ || !query_(display_, &event_base_, &error_base))
            return;
        pid_atom_ = XInternAtom(display_, "_NET_WM_PID", False);
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        XSync(display_, False);
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });  // windows may vanish meanwhile
        usable_ = true;
    }
    ~TScreenWatch()
    {
        if (display_)
            XCloseDisplay(display_);
    }

    bool usable() const { return usable_; }

    // Handles what the display has sent; returns the moment of the first drawing into a window
    // of pid that covers at least half of it, once seen.
    std::optional<int64_t> poll_drawn(pid_t pid)
    {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            const int64_t now = monotonic_ns();
            if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
                create_(display_, event.xcreatewindow.window, kDamageReportRawRectangles);
            } else if (event.type == event_base_) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                const int area = damage.area.width * damage.area.height;
                if (2 * area >= damage.geometry.width * damage.geometry.height && area > 64 * 64 &&
                    pid_of(damage.drawable) == pid)
                    return now;
            }
        }
        return std::nullopt;
    }

    int fd() const { return ConnectionNumber(display_); }

private:
    pid_t pid_of(Window window)
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        pid_t pid = -1;
        if (XGetWindowProperty(display_, window, pid_atom_, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                               &data) == Success &&
            data && count == 1 && format == 32)
            pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
        if (data)
            XFree(data);
        return pid;
    }

    Display* display_ = nullptr;
    Bool (*query_)(Display*, int*, int*) = nullptr;
    Damage (*create_)(Display*, Drawable, int) = nullptr;
    int event_base_ = 0;
    Atom pid_atom_ = None;
    bool usable_ = false;
};

#else

class TScreenWatch {
public:
    bool usable() const { return false; }
    std::optional<int64_t> poll_drawn(pid_t) { return std::nullopt; }
    int fd() const { return -1; }
};

#endif

// What a start used: CPU time (user and system, what a loaded machine does not stretch), peak
// memory, and pages touched first (on a virtual machine each costs microseconds, and memory a
// start touches costs it time as well as room).
struct TUsage {
    double cpu_ms = 0;
    long peak_kb = 0;
    long faults = 0;
};

struct TStart {
    std::map<std::string, double> ms;  // moments after the fork, ms; "on_screen" from the display
    TUsage usage;
};

// What a process has used so far, as /proc tells it: a peer's figures are taken the moment its
// window is seen drawn, as a child of ours tells its own once painted.
std::optional<TUsage> usage_so_far(pid_t pid)
{
    const std::string dir = "/proc/" + std::to_string(pid);
    TUsage usage;
    // Time on a processor, in nanoseconds, of each thread still running.
    if (DIR* tasks = opendir((dir + "/task").c_str())) {
        while (const dirent* task = readdir(tasks)) {
            if (task->d_name[0] == '.')
                continue;
            if (FILE* file = std::fopen((dir + "/task/" + task->d_name + "/schedstat").c_str(), "r")) {
                unsigned long long ns = 0;
                if (std::fscanf(file, "%llu", &ns) == 1)
                    usage.cpu_ms += static_cast<double>(ns) / 1e6;
                std::fclose(file);
            }
        }
        closedir(tasks);
    }
    if (FILE* file = std::fopen((dir + "/status").c_str(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, file))
            std::sscanf(line, "VmHWM: %ld kB", &usage.peak_kb);
        std::fclose(file);
    }
    // Fields 10 and 12 of stat, after the name in parentheses: minor and major faults.
    if (FILE* file = std::fopen((dir + "/stat").c_str(), "r")) {
        char buffer[1024];
        const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, file);
        std::fclose(file);
        buffer[n] = '\0';
        long minor = 0, major = 0;
        if (const char* after_name = std::strrchr(buffer, ')');
            after_name && std::sscanf(after_name + 1, " %*c %*d %*d %*d %*d %*d %*u %ld %*u %ld", &minor, &major) == 2)
            usage.faults = minor + major;
    }
    if (usage.peak_kb == 0)
        return std::nullopt;
    return usage;
}

// Starts a command as a child and takes its moments and its peak memory. A child that tells
// its own moments ends itself once painted; any other is ended once its window is drawn.
bool measure(const std::vector<std::string>& command, TScreenWatch* screen, TStart& result)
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
        std::vector<char*> argv;
        for (const std::string& word : command)
            argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    fcntl(out[0], F_SETFL, O_NONBLOCK);
    std::string text;
    std::optional<int64_t> drawn;
    std::optional<TUsage> peer_usage;
    bool open = true;
    int64_t closed_at = 0;
    bool ended = false;
    const int64_t deadline = started + 20'000'000'000;
    while (monotonic_ns() < deadline) {
        pollfd watched[2] = {{out[0], POLLIN, 0}, {screen ? screen->fd() : -1, POLLIN, 0}};
        poll(watched, screen ? 2 : 1, 20);
        char buffer[256];
        for (ssize_t n; open && (n = read(out[0], buffer, sizeof buffer)) != 0;) {
            if (n < 0)
                break;
            text.append(buffer, static_cast<std::size_t>(n));
        }
        if (open && (watched[0].revents & POLLHUP) && !(watched[0].revents & POLLIN)) {
            open = false;
            closed_at = monotonic_ns();
        }
        // A child that tells its moments has painted when it ends; its pixels reach the display
        // by then, or are not seen at all.
        const bool tells_moments = text.find("main ") != std::string::npos;
        if (screen && !drawn) {
            drawn = screen->poll_drawn(child);
            if (drawn && !tells_moments)
                peer_usage = usage_so_far(child);
        }
        if (tells_moments ? (!open && (drawn || !screen || monotonic_ns() - closed_at > 1'000'000'000))
                          : drawn.has_value()) {
            ended = true;
            break;
        }
    }
    close(out[0]);
    int status = 0;
    if (!ended || text.find("main ") == std::string::npos) {
        // A peer: its window was drawn (or it took too long); it ends now.
        usleep(100'000);
        kill(child, SIGTERM);
    }
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !ended)
        return false;
    std::optional<TUsage> told;  // by a child of ours, once painted
    const auto told_usage = [&told]() -> TUsage& { return told ? *told : told.emplace(); };
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        const std::size_t space = line.find(' ');
        if (space == std::string::npos)
            continue;
        const std::string name = line.substr(0, space);
        const long long value = std::strtoll(line.c_str() + space + 1, nullptr, 10);
        if (name == "cpu_us")
            told_usage().cpu_ms = static_cast<double>(value) / 1e3;
        else if (name == "peak_kb")
            told_usage().peak_kb = static_cast<long>(value);
        else if (name == "faults")
            told_usage().faults = static_cast<long>(value);
        else
            result.ms[name] = static_cast<double>(value - started) / 1e6;
    }
    if (drawn)
        result.ms["on_screen"] = static_cast<double>(*drawn - started) / 1e6;
    // A child of ours as it told once painted; a peer as it stood once drawn, or at its end.
    const TUsage at_end{static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                            static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3,
                        usage.ru_maxrss, usage.ru_minflt + usage.ru_majflt};
    result.usage = told.value_or(peer_usage.value_or(at_end));
    return true;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct TSubject {
    std::string name;
    std::vector<std::string> command;
    std::vector<TStart> starts;

    // The median of what value_of finds in each start that has it.
    template <typename TValueOf>
    double median_over(TValueOf value_of) const
    {
        std::vector<double> values;
        for (const TStart& start : starts)
            if (const std::optional<double> value = value_of(start))
                values.push_back(*value);
        return median(values);
    }
    double median_of(const std::string& moment) const
    {
        return median_over([&](const TStart& start) -> std::optional<double> {
            const auto found = start.ms.find(moment);
            return found == start.ms.end() ? std::nullopt : std::optional<double>(found->second);
        });
    }
    double median_phase(const char* from, const char* to) const
    {
        return median_over([&](const TStart& start) -> std::optional<double> {
            const auto a = start.ms.find(from), b = start.ms.find(to);
            if (b == start.ms.end())
                return std::nullopt;
            return b->second - (a == start.ms.end() ? 0.0 : a->second);
        });
    }
    double median_cpu_ms() const
    {
        return median_over([](const TStart& start) -> std::optional<double> { return start.usage.cpu_ms; });
    }
    double median_faults() const
    {
        return median_over([](const TStart& start) -> std::optional<double> { return static_cast<double>(start.usage.faults); });
    }
    double median_peak_mib() const
    {
        return median_over([](const TStart& start) -> std::optional<double> { return static_cast<double>(start.usage.peak_kb) / 1024.0; });
    }
    bool tells_moments() const { return !starts.empty() && starts.front().ms.contains("main"); }
};

std::vector<std::string> split_words(const std::string& text)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string::npos)
            break;
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0)
        return run_child(argc, argv, argv[2]);

    std::vector<TSubject> subjects;
    for (const char* kind : {"game", "empty", "label"})
        subjects.push_back({kind, {argv[0], "--child", kind}, {}});
    int runs = 15;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (option == "--peer" && i + 1 < argc) {
            const std::string peer = argv[++i];
            const std::size_t equals = peer.find('=');
            if (equals == std::string::npos || equals == 0) {
                std::fprintf(stderr, "--peer takes NAME=COMMAND\n");
                return 2;
            }
            subjects.push_back({peer.substr(0, equals), split_words(peer.substr(equals + 1)), {}});
        } else {
            std::fprintf(stderr, "usage: razstartup [--runs N] [--peer NAME=COMMAND]...\n");
            return 2;
        }
    }

    const bool display = qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qgetenv("QT_QPA_PLATFORM") == "xcb";
    std::optional<TScreenWatch> screen_storage;
    if (display)
        screen_storage.emplace();
    TScreenWatch* screen = display && screen_storage->usable() ? &*screen_storage : nullptr;
    for (TSubject& subject : subjects) {
        if (!screen && subject.command.front() != argv[0]) {
            std::fprintf(stderr, "%s: peers need an X display with the Damage extension\n", subject.name.c_str());
            return 1;
        }
    }
    for (int i = 0; i < runs; ++i) {
        for (TSubject& subject : subjects) {
            TStart start;
            if (!measure(subject.command, screen, start)) {
                std::fprintf(stderr, "a start of %s failed\n", subject.name.c_str());
                return 1;
            }
            subject.starts.push_back(std::move(start));
        }
    }

    // The reference: the moment the window is on screen where the display tells it, else the
    // end of the first round of painting.
    const char* done = screen ? "on_screen" : "painted";
    const double empty_done = subjects[1].median_of(done);
    std::printf("platform %s, %d starts each, medians in ms after the fork\n",
                qgetenv("QT_QPA_PLATFORM").isEmpty() ? "xcb" : qgetenv("QT_QPA_PLATFORM").constData(), runs);
    std::printf("%-14s %8s %8s %8s %8s %8s %9s %8s %9s %8s %9s %8s %8s\n", "", "to main", "QApp", "window", "to paint",
                "painting", "painted", "screen", "/ empty", "CPU ms", "/ empty", "peak MiB", "faults");
    for (const TSubject& subject : subjects) {
        std::printf("%-14s", subject.name.c_str());
        if (subject.tells_moments()) {
            const char* previous = nullptr;
            for (const char* moment : kMoments) {
                std::printf(" %8.1f", subject.median_phase(previous ? previous : "", moment));
                previous = moment;
            }
            std::printf(" %9.1f", subject.median_of("painted"));
        } else {
            std::printf(" %8s %8s %8s %8s %8s %9s", "", "", "", "", "", "");
        }
        if (screen)
            std::printf(" %8.1f", subject.median_of("on_screen"));
        else
            std::printf(" %8s", "-");
        std::printf(" %9.2f %8.1f %9.2f %8.1f %8.0f\n", subject.median_of(done) / empty_done, subject.median_cpu_ms(),
                    subject.median_cpu_ms() / subjects[1].median_cpu_ms(), subject.median_peak_mib(),
                    subject.median_faults());
    }
    return 0;
}
