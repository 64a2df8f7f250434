#pragma once

// A home folder of its own for a test program, made before its QApplication and removed with
// all in it when the program ends. ctest runs many test programs at once, and a desktop's
// home is one for all of them: Qt's file dialog keeps the folder it showed last and the last
// five folders in ~/.config/QtProject.conf, and the save dialog opens in Documents or the
// home folder, where a file that one test saved stands for every other (whose save dialog
// then first asks whether to replace it). The same for the other places of the XDG base
// directories, the runtime folder among them.
//
// Windows keeps these places in its registry and shell folders, not in variables: there the
// programs keep the user's.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace raz::testing {

class TPrivateHome {
public:
    TPrivateHome()
    {
#ifndef Q_OS_WIN
        if (!home_.isValid()) {
            std::fprintf(stderr, "no home folder of its own: %s\n", qPrintable(home_.errorString()));
            std::exit(1);
        }
        qputenv("HOME", QFile::encodeName(home_.path()));
        place("XDG_CONFIG_HOME", ".config");
        place("XDG_DATA_HOME", ".local/share");
        place("XDG_STATE_HOME", ".local/state");
        place("XDG_CACHE_HOME", ".cache");
        // The runtime folder must be the user's alone.
        place("XDG_RUNTIME_DIR", "runtime");
        QFile::setPermissions(home_.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
#endif
    }

private:
    void place(const char* variable, const char* folder)
    {
        const QString path = home_.filePath(QString::fromLatin1(folder));
        QDir().mkpath(path);
        qputenv(variable, QFile::encodeName(path));
    }

    QTemporaryDir home_{QDir::tempPath() + QStringLiteral("/razuraviziv-test-home-XXXXXX")};
};

}  // namespace raz::testing
