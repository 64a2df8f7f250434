// A worksheet's file, written as the command line and the window write it, on real paths: what
// is said in German when it cannot be written, and that a device stays a device.

#include "worksheet_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

#include <vector>

namespace {

const QByteArray kSheet = "%PDF-1.4\n% ein Arbeitsblatt\n";

// Writes the bytes as a worksheet is written; what the program would say, or nothing.
QString write_sheet(const QString& name)
{
    raz::TWorksheetFile file(name);
    if (!file.open())
        return file.failure();
    if (file.device().write(kSheet) != kSheet.size() || !file.commit())
        return file.failure();
    return {};
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

struct TCase {
    const char* what;
    QString name;
    QString reason;
};

class WorksheetFile : public ::testing::Test {
protected:
    QString at(const char* relative) const { return dir.filePath(QString::fromUtf8(relative)); }
    void make_file(const char* relative) const
    {
        QFile file(at(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("alt");
    }
    void check(const std::vector<TCase>& cases) const
    {
        for (const TCase& c : cases) {
            EXPECT_EQ(write_sheet(c.name).toStdString(),
                      (shown(c.name) + QStringLiteral(" lässt sich nicht schreiben: ") + c.reason).toStdString())
                << c.what;
        }
    }

    QTemporaryDir dir;
};

TEST_F(WorksheetFile, ANewFileIsWrittenWhole)
{
    ASSERT_EQ(write_sheet(at("blatt.pdf")), QString());
    QFile written(at("blatt.pdf"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), kSheet);
}

TEST_F(WorksheetFile, WhatStandsInTheWayIsSaidInGermanWithItsPath)
{
    make_file("notiz.txt");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ordner.pdf")));
    check({
        {"a missing folder", at("fehlt/blatt.pdf"), QStringLiteral("Den Ordner %1 gibt es nicht.").arg(shown(at("fehlt")))},
        {"two missing folders", at("a/b/blatt.pdf"), QStringLiteral("Den Ordner %1 gibt es nicht.").arg(shown(at("a/b")))},
        {"a file where a folder should be", at("notiz.txt/blatt.pdf"),
         QStringLiteral("%1 ist eine Datei und kein Ordner.").arg(shown(at("notiz.txt")))},
        {"a file deeper under a file", at("notiz.txt/x/blatt.pdf"),
         QStringLiteral("%1 ist eine Datei und kein Ordner.").arg(shown(at("notiz.txt")))},
        {"a folder as the file", at("ordner.pdf"), QStringLiteral("Das ist ein Ordner und keine Datei.")},
    });
    EXPECT_TRUE(QFileInfo(at("ordner.pdf")).isDir());
}

#ifdef Q_OS_LINUX
// Root may write where a user may not; sysfs lets nobody, not even root, make a file, and a
// device that takes no more bytes (as /dev/full) is a full disk. Root gets a device node of its
// own, so that a fault cannot take the place of the system's /dev/full.
TEST_F(WorksheetFile, ARefusingFolderAndAFullDiskAreSaidInGermanAndADeviceStaysADevice)
{
    QString full = QStringLiteral("/dev/full");
    if (geteuid() == 0) {
        full = at("voll");
        ASSERT_EQ(mknod(full.toLocal8Bit().constData(), S_IFCHR | 0666, makedev(1, 7)), 0) << "no device node";
    }
    std::vector<TCase> cases = {
        {"sysfs", QStringLiteral("/sys/razuraviziv-blatt.pdf"),
         QStringLiteral("Im Ordner /sys darf nichts gespeichert werden.")},
        {"a full disk", full, QStringLiteral("Auf dem Datenträger ist kein Platz mehr frei.")},
    };
    if (geteuid() != 0) {
        // Not tested as root (tests/worksheet_test.sh runs the program as nobody for these).
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("gesperrt")));
        make_file("nur-lesen.pdf");
        ASSERT_EQ(chmod(at("gesperrt").toLocal8Bit().constData(), 0555), 0);
        ASSERT_EQ(chmod(at("nur-lesen.pdf").toLocal8Bit().constData(), 0444), 0);
        cases.push_back({"a read-only folder", at("gesperrt/blatt.pdf"),
                         QStringLiteral("Im Ordner %1 darf nichts gespeichert werden.").arg(at("gesperrt"))});
        cases.push_back({"a read-only file", at("nur-lesen.pdf"), QStringLiteral("Die Datei ist schreibgeschützt.")});
    }
    check(cases);
    struct stat device {};
    ASSERT_EQ(stat(full.toLocal8Bit().constData(), &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode)) << "the device has been replaced by a file";
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/sys/razuraviziv-blatt.pdf")));
    if (geteuid() != 0)
        chmod(at("gesperrt").toLocal8Bit().constData(), 0755);
}
#endif

}  // namespace
