#pragma once

// The file a worksheet is written to, from the command line and from the window alike, and
// what the program says when it cannot be written.

#include <QString>

#include <memory>

class QFileDevice;
class QIODevice;

namespace raz {

// Written whole or not at all: a file that was there stays as it was until the new one is
// complete. A device or a pipe (/dev/stdout, a printer's device) is written straight into, as
// there is no file to keep: written whole elsewhere and then moved there, the new file would
// take the device's place.
class TWorksheetFile {
public:
    explicit TWorksheetFile(QString name);
    ~TWorksheetFile();
    TWorksheetFile(const TWorksheetFile&) = delete;
    TWorksheetFile& operator=(const TWorksheetFile&) = delete;

    bool open();
    QIODevice& device();
    // Makes the written file the file of the name; false when it could not be written whole.
    bool commit();
    // After a failed open, write or commit: why the file could not be written (cannot_write).
    QString failure() const;

private:
    QString name_;
    std::unique_ptr<QFileDevice> file_;
};

// "NAME lässt sich nicht schreiben: " and why, in German, from what stands on the way to the
// file and from the system's words for the error as Qt reports them (QFileDevice::errorString):
// the folder is missing, something on the way is a file, the name is a folder's, the file or
// the folder may not be written, the disk is full. Other errors keep the system's words.
QString cannot_write(const QString& name, const QString& system_words);

}  // namespace raz
