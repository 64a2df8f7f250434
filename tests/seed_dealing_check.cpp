// The real program, started with --seed on an X server, shows the first puzzle that the seed
// deals through the game's own functions: both panels on the screen, pixel for pixel, match
// the panels composed from start_game with that seed. A program that ignored the seed or
// seeded anything else first would show another puzzle.
//
//   seed_dealing_check PROGRAM SEED    (on an X server of its own, e.g. under xvfb-run)
//
// The same for a screenshot of the program built for another system (Windows, under Wine),
// wherever its window stands, after TASKS new tasks: every picture of both panels must match
// the pictures drawn here within a few levels; the signs, drawn in that system's fonts, are
// left out.
//
//   seed_dealing_check --screenshot SHOT.png SEED TASKS

#include "equation_layout.h"
#include "panel_geometry.h"
#include "panels.h"
#include "picture_renderer.h"
#include "picture_sets.h"
#include "window_placement.h"
#include "worksheet_puzzles.h"

#include "image_checks.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <cstdio>
#include <optional>

namespace {

struct TPanels {
    QImage task;
    QImage answer;
};

// The first puzzle that a seed deals at start-up, with both operand groups at their first
// item, composed as the window draws it.
raz::TGameState puzzle_after(uint32_t seed, int tasks)
{
    return raz::worksheet_puzzles(seed, tasks + 1, 1, 1, raz::kSymbolSetBases[0]).back();
}

TPanels first_puzzle(uint32_t seed)
{
    const raz::TGameState state = puzzle_after(seed, 0);
    raz::TPictureRenderer pictures;
    return {raz::compose_task_panel(state, pictures, 1.0), raz::compose_answer_panel(state, pictures, 1.0)};
}

// Where a composed image stands in a screenshot, found by one distinctive block of it; a
// null point where it stands nowhere.
std::optional<QPoint> find_block(const QImage& shot, const QImage& image, const QRect& block, int tolerance)
{
    const QImage wanted = image.copy(block).convertToFormat(QImage::Format_RGB32);
    const QRgb corner = wanted.pixel(0, 0);
    const auto near = [tolerance](QRgb p, QRgb q) {
        return std::abs(qRed(p) - qRed(q)) <= tolerance && std::abs(qGreen(p) - qGreen(q)) <= tolerance &&
               std::abs(qBlue(p) - qBlue(q)) <= tolerance;
    };
    for (int y = 0; y + wanted.height() <= shot.height(); ++y) {
        for (int x = 0; x + wanted.width() <= shot.width(); ++x) {
            if (!near(shot.pixel(x, y), corner))
                continue;
            if (raz::testing::largest_difference(shot.copy(x, y, wanted.width(), wanted.height()), wanted) <= tolerance)
                return QPoint(x, y) - block.topLeft();
        }
    }
    return std::nullopt;
}

int check_screenshot(const QString& file, uint32_t seed, int tasks)
{
    constexpr int kTolerance = 8;
    const QImage shot = QImage(file).convertToFormat(QImage::Format_RGB32);
    const raz::TGameState s = puzzle_after(seed, tasks);
    raz::TPictureRenderer pictures;
    const QImage answer = raz::compose_answer_panel(s, pictures, 1.0);
    const QImage task = raz::compose_task_panel(s, pictures, 1.0);
    // The symbol of row 1 and the digit buttons 0 and 1 beside it.
    const std::optional<QPoint> answer_at = find_block(shot, answer, QRect(20, 22, 140, 40), kTolerance);
    if (!answer_at) {
        std::printf("the answer panel of seed %u after %d new tasks is nowhere on the screen\n", seed, tasks);
        return 1;
    }
    const QPoint task_at = *answer_at - QPoint(480, 0);
    int worst = raz::testing::largest_difference(shot.copy(QRect(*answer_at, answer.size())), answer);
    int cells = 0;
    for (int line = 1; line <= raz::kEquationCount; ++line) {
        for (const raz::TTaskGlyph& g : raz::equation_glyphs(s, line)) {
            if (g.kind != raz::TTaskGlyph::TKind::digit)
                continue;
            const QRect cell(g.at.x, g.at.y, 32, 32);
            worst = std::max(worst, raz::testing::largest_difference(shot.copy(cell.translated(task_at)), task.copy(cell)));
            ++cells;
        }
    }
    std::printf("seed %u after %d new tasks: answer panel at %d, %d and %d pictures of the task panel, "
                "largest difference %d of 255\n",
                seed, tasks, answer_at->x(), answer_at->y(), cells, worst);
    return worst <= kTolerance ? 0 : 1;
}

bool shows(const QImage& screen, QPoint at, const QImage& panel)
{
    return screen.copy(QRect(at, panel.size())).convertToFormat(QImage::Format_RGB32) ==
           panel.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc == 5 && QByteArray(argv[1]) == "--screenshot") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return check_screenshot(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]).toUInt(),
                                QString::fromLocal8Bit(argv[4]).toInt());
    }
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
