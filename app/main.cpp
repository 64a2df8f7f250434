#include "fzizode.h"
#include "seeded_random.h"
#include "steady_time_source.h"

#include <QApplication>
#include <QTime>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Razuraviziv"));
    QApplication::setApplicationDisplayName(QStringLiteral("Razuraviziv"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));

    // Seeded once from the time of day, so that every run deals other puzzles.
    raz::TSeededRandom random(static_cast<uint32_t>(QTime::currentTime().msecsSinceStartOfDay()));
    TSteadyTimeSource time;
    Tfzizode fzizode(random, time);
    fzizode.show();
    return QApplication::exec();
}
