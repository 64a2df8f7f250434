#include "worksheet_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <initializer_list>

#ifdef Q_OS_WIN
#include <winerror.h>
#endif

namespace raz {
namespace {

// The errors that say the disk is full, and those that say writing is not allowed there, as
// Qt's files report them: errno values, or on Windows the system's error codes.
#ifdef Q_OS_WIN
constexpr std::initializer_list<int> kNoSpace = {ERROR_DISK_FULL, ERROR_HANDLE_DISK_FULL};
constexpr std::initializer_list<int> kNotAllowed = {ERROR_ACCESS_DENIED, ERROR_WRITE_PROTECT};
#else
constexpr std::initializer_list<int> kNoSpace = {ENOSPC,
#ifdef EDQUOT
                                                 EDQUOT
#endif
};
constexpr std::initializer_list<int> kNotAllowed = {EACCES, EPERM, EROFS};
#endif

// Whether the words are Qt's for one of the errors: a file's errorString() is made by
// qt_error_string() from the error, in this process and its language.
bool system_says(const QString& words, std::initializer_list<int> errors)
{
    for (const int error : errors) {
        if (words == qt_error_string(error))
            return true;
    }
    return false;
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// What stands on the way to the file and keeps it from being written, whatever the system
// said: its name is a folder's, its folder is missing, or a file stands where a folder should.
// Empty where the way is clear.
QString in_the_way(const QString& name)
{
    const QFileInfo file(name);
    if (file.isDir())
        return QStringLiteral("Das ist ein Ordner und keine Datei.");
    const QString folder = file.path();
    for (QString on_the_way = folder;; on_the_way = QFileInfo(on_the_way).path()) {
        const QFileInfo part(on_the_way);
        if (part.exists()) {
            if (!part.isDir())
                return QStringLiteral("%1 ist eine Datei und kein Ordner.").arg(shown(on_the_way));
            return on_the_way == folder ? QString() : QStringLiteral("Den Ordner %1 gibt es nicht.").arg(shown(folder));
        }
        if (QFileInfo(on_the_way).path() == on_the_way)  // the root of a drive that is not there
            return QStringLiteral("Den Ordner %1 gibt es nicht.").arg(shown(folder));
    }
}

// Something that exists and is neither a file nor a folder: a device, a pipe, a socket.
bool is_device_or_pipe(const QString& name)
{
    const QFileInfo info(name);
    return info.exists() && !info.isFile() && !info.isDir();
}

QString reason(const QString& name, const QString& system_words)
{
    if (const QString blocked = in_the_way(name); !blocked.isEmpty())
        return blocked;
    if (system_says(system_words, kNoSpace))
        return QStringLiteral("Auf dem Datenträger ist kein Platz mehr frei.");
    // A file is written anew beside the old one in its folder, so a folder that may not be
    // written to is the reason even where the file is read-only too; a device is written
    // straight into.
    const QFileInfo file(name);
    const bool file_locked = file.exists() && !file.isWritable();
    const bool folder_locked = !QFileInfo(file.path()).isWritable();
    if (file_locked && (!folder_locked || is_device_or_pipe(name)))
        return QStringLiteral("Die Datei ist schreibgeschützt.");
    if (folder_locked || system_says(system_words, kNotAllowed))
        return QStringLiteral("Im Ordner %1 darf nichts gespeichert werden.").arg(shown(file.path()));
    if (system_words.isEmpty())
        return QStringLiteral("Das Schreiben ist misslungen.");
    return system_words;
}

}  // namespace

TWorksheetFile::TWorksheetFile(QString name) : name_(std::move(name))
{
    if (is_device_or_pipe(name_))
        file_ = std::make_unique<QFile>(name_);
    else
        file_ = std::make_unique<QSaveFile>(name_);
}

TWorksheetFile::~TWorksheetFile() = default;

bool TWorksheetFile::open()
{
    // Unbuffered: a device says at once when it takes no more.
    return file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

QIODevice& TWorksheetFile::device()
{
    return *file_;
}

bool TWorksheetFile::commit()
{
    if (auto* whole = qobject_cast<QSaveFile*>(file_.get()))
        return whole->commit();
    const bool written = file_->error() == QFileDevice::NoError && file_->flush();
    file_->close();
    return written && file_->error() == QFileDevice::NoError;
}

QString TWorksheetFile::failure() const
{
    return cannot_write(name_, file_->errorString());
}

QString cannot_write(const QString& name, const QString& system_words)
{
    return QStringLiteral("%1 lässt sich nicht schreiben: %2").arg(shown(name), reason(name, system_words));
}

}  // namespace raz
