// GoogleTest entry for tests that need a QApplication; headless unless told otherwise. With
// RAZ_START_AS_THE_PROGRAM, the application starts as the game's does (application_start.h).

#ifdef RAZ_START_AS_THE_PROGRAM
#include "application_start.h"
#endif

#include "private_home.h"
#include "sanitizer_defaults.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // Before anything reads where the home and its folders are.
    const raz::testing::TPrivateHome home;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef Q_OS_WIN
    // The headless platform on Windows reads its fonts from a folder: the system's.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", qgetenv("WINDIR") + "\\Fonts");
#endif
    ::testing::InitGoogleTest(&argc, argv);
#ifdef RAZ_START_AS_THE_PROGRAM
    const std::unique_ptr<QApplication> app = raz::start_application(argc, argv);
#else
    QApplication app(argc, argv);
#endif

    // A message box that no test answers (an error box where none should come up) would wait
    // for ever: one still open at two looks five seconds apart fails the running test with
    // its text, and is closed.
    QPointer<QMessageBox> seen;
    QTimer unanswered;
    unanswered.setInterval(5'000);
    QObject::connect(&unanswered, &QTimer::timeout, [&seen] {
        QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box == seen) {
            ADD_FAILURE() << "a message box that no test answers: \"" << box->text().toStdString() << "\"";
            box->done(0);
            box = nullptr;
        }
        seen = box;
    });
    unanswered.start();
    return RUN_ALL_TESTS();
}
