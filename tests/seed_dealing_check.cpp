// The real program, started with --seed on an X server, shows the first puzzle that the seed
// deals through the game's own functions: both panels on the screen, pixel for pixel, match
// the panels composed from start_game with that seed. A program that ignored the seed or
// seeded anything else first would show another puzzle.
//
//   seed_dealing_check PROGRAM SEED    (on an X server of its own, e.g. under xvfb-run)

#include "new_task.h"
#include "panels.h"
#include "picture_renderer.h"
#include "seeded_random.h"
#include "window_placement.h"

#include "game_fakes.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <cstdio>

namespace {

struct TPanels {
    QImage task;
    QImage answer;
};

// The first puzzle that a seed deals at start-up, with both operand groups at their first
// item, composed as the window draws it.
TPanels first_puzzle(uint32_t seed)
{
    raz::testing::TRecordingWindow window;
    raz::TSeededRandom random(seed);
    raz::testing::TManualTime time;
    raz::TGamePorts ports{window, random, time};
    raz::TGameState state;
    raz::start_game(state, ports);
    raz::TPictureRenderer pictures;
    return {raz::compose_task_panel(state, pictures, 1.0), raz::compose_answer_panel(state, pictures, 1.0)};
}

bool shows(const QImage& screen, QPoint at, const QImage& panel)
{
    return screen.copy(QRect(at, panel.size())).convertToFormat(QImage::Format_RGB32) ==
           panel.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

int main(int argc, char* argv[])
{
    bool number = false;
    const uint32_t seed = argc == 3 ? QString::fromLocal8Bit(argv[2]).toUInt(&number) : 0;
    if (!number) {
        std::fprintf(stderr, "usage: seed_dealing_check PROGRAM SEED\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen->devicePixelRatio() != 1.0) {
        std::fprintf(stderr, "the X server's screen is scaled\n");
        return 2;
    }

    const TPanels expected = first_puzzle(seed);
    const TPanels other = first_puzzle(seed + 1);
    if (expected.task == other.task) {
        std::fprintf(stderr, "seeds %u and %u deal the same task panel: the check could not tell them apart\n", seed,
                     seed + 1);
        return 1;
    }

    // No window manager: the window has no frame, and stands in the middle of the screen.
    const QPoint window = centred_frame_position(screen->availableGeometry(), {1032, 626}, {});
    const QPoint task_at = window + QPoint(1, 26);
    const QPoint answer_at = window + QPoint(481, 26);

    QProcess game;
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(QString::fromLocal8Bit(argv[1]), {QStringLiteral("--seed"), QString::number(seed)});
    if (!game.waitForStarted()) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    bool task_shown = false;
    bool answer_shown = false;
    const QDeadlineTimer deadline(20'000);
    while (!(task_shown && answer_shown) && !deadline.hasExpired() && game.state() == QProcess::Running) {
        QThread::msleep(200);
        const QImage shot = screen->grabWindow(0).toImage();
        task_shown = shows(shot, task_at, expected.task);
        answer_shown = shows(shot, answer_at, expected.answer);
        if (deadline.remainingTime() < 200)
            shot.save(QStringLiteral("seed_dealing_check.png"));
    }
    game.terminate();
    game.waitForFinished(5'000);

    std::printf("razuraviziv --seed %u: task panel %s, answer panel %s\n", seed,
                task_shown ? "as the seed deals" : "NOT as the seed deals (screen in seed_dealing_check.png)",
                answer_shown ? "as the seed deals" : "NOT as the seed deals");
    return task_shown && answer_shown ? 0 : 1;
}
