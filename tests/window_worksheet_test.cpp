// The puzzle on paper from the window: Ctrl+P prints it, Ctrl+S saves it as PDF, Ctrl+C copies
// the task panel, and a right press on the task panel offers the three with the choice of a
// solution page. None of them changes the game.

#include "window_fixture.h"

#include "panel_descriptions.h"
#include "pdf_facts.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QTemporaryDir>

#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace raz::testing {
namespace {

// Variables of the environment set (or, given null, unset) for as long as it lives.
class TEnvironment {
public:
    TEnvironment(std::initializer_list<std::pair<const char*, const char*>> variables)
    {
        for (const auto& [name, value] : variables) {
            saved_.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
            if (value)
                qputenv(name, value);
            else
                qunsetenv(name);
        }
    }
    ~TEnvironment()
    {
        for (const auto& [name, value] : saved_) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }
    TEnvironment(const TEnvironment&) = delete;
    TEnvironment& operator=(const TEnvironment&) = delete;

private:
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

class WindowWorksheet : public WindowTest {
protected:
    // Runs inside the next modal dialog of type D once it has opened and become the active
    // window, its first field with the focus, as the player meets it: an answer any sooner
    // would race with the activation. The step must close the dialog.
    template <typename D>
    static void in_dialog(std::function<void(D*)> step)
    {
        when_open<D>(
            [] {
                auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
                return dialog && dialog->isActiveWindow() ? dialog : nullptr;
            },
            std::move(step), "the dialog did not open");
    }

    // Waits for a widget to open (a modal dialog or a menu runs an event loop of its own) and
    // then runs the step on it.
    template <typename W>
    static void when_open(std::function<W*()> find, std::function<void(W*)> step, const char* missing)
    {
        auto* poll = new QTimer;
        poll->setInterval(5);
        auto tries = std::make_shared<int>(0);
        QObject::connect(poll, &QTimer::timeout, [poll, tries, find, step, missing] {
            if (W* found = find()) {
                poll->stop();
                poll->deleteLater();
                step(found);
            } else if (++*tries > 1000) {
                poll->stop();
                poll->deleteLater();
                ADD_FAILURE() << missing;
            }
        });
        poll->start();
    }

    void press_keys(Qt::Key key)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), key,
                        Qt::ControlModifier);
    }

    static QLineEdit* name_field(QFileDialog* dialog)
    {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        EXPECT_NE(name, nullptr);
        return name;
    }

    // Types the path over the name that a save dialog offers, as the player does. (The dialog's
    // selectFile leaves the name alone while the name field has the focus, and the sheet would
    // go to the name offered.)
    static void type_name(QFileDialog* dialog, const QString& file)
    {
        QLineEdit* name = name_field(dialog);
        ASSERT_NE(name, nullptr);
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, file);
        EXPECT_EQ(dialog->selectedFiles(), QStringList{file});
    }

    // Enter in the name field: the dialog saves.
    static void enter_in(QFileDialog* dialog)
    {
        if (QLineEdit* name = name_field(dialog))
            QTest::keyClick(name, Qt::Key_Return);
        else
            dialog->reject();
    }

    static void type_name_and_enter(QFileDialog* dialog, const QString& file)
    {
        type_name(dialog, file);
        enter_in(dialog);
    }

    // Saves with Ctrl+S, answering the file dialog with the given name.
    void save_as(const QString& file)
    {
        in_dialog<QFileDialog>([file](QFileDialog* dialog) {
            EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
            EXPECT_TRUE(dialog->selectedFiles().value(0).endsWith(QStringLiteral("/Razuraviziv-Aufgabe.pdf")));
            type_name_and_enter(dialog, file);
        });
        press_keys(Qt::Key_S);
    }

    // Prints with Ctrl+P on the printer of this headless machine, a PDF file of the given name.
    void print_to(const QString& file)
    {
        in_dialog<QPrintDialog>([file](QPrintDialog* dialog) {
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            ASSERT_NE(printers, nullptr);
            ASSERT_NE(name, nullptr);
            printers->setCurrentIndex(printers->count() - 1);
            name->setText(file);
            dialog->accept();
        });
        press_keys(Qt::Key_P);
    }

    // Picks an entry of the task panel's menu, opened by a right press, by its text.
    void pick_from_menu(const QString& text)
    {
        when_open<QMenu>([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                         [text](QMenu* menu) {
                             for (QAction* action : menu->actions()) {
                                 if (action->text() == text) {
                                     menu->setActiveAction(action);
                                     QTest::keyClick(menu, Qt::Key_Return);
                                     return;
                                 }
                             }
                             ADD_FAILURE() << "the menu has no entry " << text.toStdString();
                             menu->close();
                         },
                         "no menu opened");
        right_press_on_task_panel(QPoint(200, 200));
    }

    // As the platform delivers it, through the window: so that it becomes a context menu.
    void right_press_on_task_panel(QPoint at)
    {
        QWidget* panel = child<QWidget>("PaintBox1");
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, panel->mapTo(window.get(), at));
    }

    // What the player's progress and the clock are; a worksheet must change none of it.
    struct TProgress {
        TGameState state;
        bool clock_running;
        QString errors, points;
    };
    TProgress progress() const { return {state(), timer()->isActive(), label("l_fehler"), label("l_punkte")}; }
    void expect_unchanged(const TProgress& before) const
    {
        const TProgress now = progress();
        EXPECT_EQ(now.state.equations, before.state.equations);
        EXPECT_EQ(now.state.candidates, before.state.candidates);
        EXPECT_EQ(now.state.digit_solved, before.state.digit_solved);
        EXPECT_EQ(now.state.score, before.state.score);
        EXPECT_EQ(now.state.error_count, before.state.error_count);
        EXPECT_EQ(now.state.carry_score, before.state.carry_score);
        EXPECT_EQ(now.state.start_time, before.state.start_time);
        EXPECT_EQ(now.clock_running, before.clock_running);
        EXPECT_EQ(now.errors, before.errors);
        EXPECT_EQ(now.points, before.points);
    }

    // Every word that a dialog shows: its labels, buttons, group titles and tool tips, without
    // the marks of their shortcut keys.
    static QStringList words_shown(const QWidget* dialog)
    {
        QStringList words;
        const auto add = [&words](QString text) {
            text.remove(u'&');
            if (!text.isEmpty())
                words << text;
        };
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (label->isVisible())
                add(label->text());
        for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            if (button->isVisible()) {
                add(button->text());
                add(button->toolTip());
            }
        }
        for (const QGroupBox* group : dialog->findChildren<QGroupBox*>())
            if (group->isVisible())
                add(group->title());
        return words;
    }

    // The visible button of a dialog with the given text (shortcut marks left out).
    static QAbstractButton* button_named(const QWidget* dialog, const QString& text)
    {
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            if (button->isVisible() && QString(button->text()).remove(u'&') == text)
                return button;
        ADD_FAILURE() << "no button " << text.toStdString() << " in " << words_shown(dialog).join(" | ").toStdString();
        return nullptr;
    }

    static void expect_words(const QStringList& shown, const QStringList& german, const QStringList& english)
    {
        for (const QString& words : german)
            EXPECT_TRUE(shown.contains(words)) << words.toStdString() << " in " << shown.join(" | ").toStdString();
        for (const QString& words : english)
            EXPECT_FALSE(shown.contains(words)) << words.toStdString() << " in " << shown.join(" | ").toStdString();
    }

    QTemporaryDir dir;
};

TEST_F(WindowWorksheet, CtrlSSavesThePuzzleAsDealtOnOnePage)
{
    const QString dealt = dir.filePath(QStringLiteral("wie-gegeben.pdf"));
    save_as(dealt);
    pick(3);  // solved on screen, a picture on paper all the same
    const TProgress before = progress();
    const QString file = dir.filePath(QStringLiteral("blatt.pdf"));
    save_as(file);
    const TPdfFacts pdf = pdf_facts(file);
    EXPECT_EQ(pdf.pages, 1);
    if (pdf.read_by_poppler) {
        EXPECT_TRUE(pdf.text.contains(QStringLiteral("Name:")));
        EXPECT_FALSE(pdf.text.contains(QStringLiteral("Lösung")));
        EXPECT_EQ(pdf.bitmaps, 0);
        const QImage paper = pdf_page_image(file, 1);
        ASSERT_FALSE(paper.isNull());
        EXPECT_EQ(paper, pdf_page_image(dealt, 1)) << "the paper shows the puzzle as it was dealt";
    }
    expect_unchanged(before);
}

TEST_F(WindowWorksheet, TheMenuOfTheTaskPanelAddsTheSolutionPage)
{
    const TProgress before = progress();
    pick_from_menu(QStringLiteral("Mit Lösungsblatt"));
    const QString file = dir.filePath(QStringLiteral("mit-loesung.pdf"));
    in_dialog<QFileDialog>([file](QFileDialog* dialog) { type_name_and_enter(dialog, file); });
    pick_from_menu(QStringLiteral("Als PDF speichern…"));
    const TPdfFacts pdf = pdf_facts(file);
    EXPECT_EQ(pdf.pages, 2);
    if (pdf.read_by_poppler) {
        EXPECT_TRUE(pdf.text.contains(QStringLiteral("Lösung")));
    }
    expect_unchanged(before);
}

TEST_F(WindowWorksheet, ACancelledSaveWritesNothingAndAFileThatCannotBeWrittenIsTold)
{
    in_dialog<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    press_keys(Qt::Key_S);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    // Told in the words of the command line (worksheet_file.h), with the path: a folder that
    // is gone by the time the file is written (a memory stick pulled out), a full disk.
    const QString gone = dir.filePath(QStringLiteral("weg"));
    const QString unwritable = gone + QStringLiteral("/blatt.pdf");
    std::vector<std::pair<QString, QString>> cases;
#ifndef Q_OS_WIN
    // Windows keeps a folder while the dialog watches it: there the words for a missing
    // folder are checked by the command line's tests alone.
    cases.emplace_back(unwritable, QStringLiteral("%1 lässt sich nicht schreiben: Den Ordner %2 gibt es nicht.")
                                       .arg(QDir::toNativeSeparators(unwritable), QDir::toNativeSeparators(gone)));
#endif
#ifdef Q_OS_LINUX
    // A device that takes no bytes; root's own, so that a fault cannot replace the system's
    // /dev/full, and otherwise a link to that.
    const QString full = dir.filePath(QStringLiteral("voll.pdf"));
    if (geteuid() == 0)
        ASSERT_EQ(mknod(full.toLocal8Bit().constData(), S_IFCHR | 0666, makedev(1, 7)), 0);
    else
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), full));
    cases.emplace_back(full, full + QStringLiteral(" lässt sich nicht schreiben: Auf dem Datenträger ist kein Platz mehr frei."));
#endif
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("weg")));
    for (const auto& [name, expected] : cases) {
        QString told;
        in_dialog<QFileDialog>([name, gone, &told](QFileDialog* dialog) {
            type_name(dialog, name);
            QDir(gone).removeRecursively();
            // The message comes once the dialog has closed; a device that is there is to be
            // replaced first ("Ja").
            const auto tell = [&told](QMessageBox* box) {
                told = box->text();
                box->accept();
            };
            in_dialog<QMessageBox>([tell](QMessageBox* box) {
                if (!box->text().contains(QStringLiteral("existiert bereits"))) {
                    tell(box);
                    return;
                }
                in_dialog<QMessageBox>(tell);
                QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
            });
            enter_in(dialog);
        });
        press_keys(Qt::Key_S);
        EXPECT_EQ(told.toStdString(), expected.toStdString());
    }
#ifdef Q_OS_LINUX
    struct stat device {};
    ASSERT_EQ(stat(full.toLocal8Bit().constData(), &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode)) << "the device has been replaced by a file";
#endif
    EXPECT_FALSE(QFile::exists(unwritable));
}

TEST_F(WindowWorksheet, CtrlPPrintsTheWorksheet)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows prints through its own print dialog, which no test can answer";
#endif
    const TProgress before = progress();
    const QString file = dir.filePath(QStringLiteral("gedruckt.pdf"));
    print_to(file);
    const TPdfFacts pdf = pdf_facts(file);
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_TRUE(pdf.text.contains(QStringLiteral("Datum:")));
    EXPECT_EQ(pdf.bitmaps, 0);
    expect_unchanged(before);
}

// Printed or saved, the puzzle is the same sheet: the paper of the paper's locale, the same
// margins (15 mm, the sheet as large as fits between them), every word at the same place.
TEST_F(WindowWorksheet, PrintedAndSavedThePuzzleIsTheSamePage)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows prints through its own print dialog, which no test can answer";
#endif
    const TEnvironment letter{{"LC_ALL", nullptr}, {"LC_PAPER", "en_US.UTF-8"}, {"LANG", "de_DE.UTF-8"}};
    const QString printed = dir.filePath(QStringLiteral("gedruckt.pdf"));
    const QString saved = dir.filePath(QStringLiteral("gespeichert.pdf"));
    print_to(printed);
    save_as(saved);
    const TPdfFacts printed_facts = pdf_facts(printed);
    if (!printed_facts.read_by_poppler)
        GTEST_SKIP() << "no poppler to read the pages";
    EXPECT_EQ(printed_facts.page_size, QStringLiteral("612 x 792 pts (letter)"));
    EXPECT_EQ(pdf_facts(saved).page_size, QStringLiteral("612 x 792 pts (letter)"));
    const std::vector<TPdfWord> on_paper = pdf_words(printed, 1);
    const std::vector<TPdfWord> in_file = pdf_words(saved, 1);
    ASSERT_EQ(on_paper.size(), in_file.size());
    ASSERT_GT(in_file.size(), 10u);
    for (std::size_t i = 0; i < in_file.size(); ++i) {
        EXPECT_EQ(on_paper[i].text, in_file[i].text);
        EXPECT_NEAR(on_paper[i].left, in_file[i].left, 0.3) << in_file[i].text.toStdString();
        EXPECT_NEAR(on_paper[i].top, in_file[i].top, 0.3) << in_file[i].text.toStdString();
    }
    // Between margins of 15 mm on Letter (612 × 792 pt) the sheet of 478 × 690 is as tall as
    // fits and centred from left to right: the heading begins at its left edge, its ascent a
    // little below the top margin.
    constexpr double kMargin = 15 / 25.4 * 72;
    constexpr double kScale = (792 - 2 * kMargin) / 690;
    constexpr double kSheetLeft = kMargin + (612 - 2 * kMargin - 478 * kScale) / 2;
    EXPECT_EQ(in_file.front().text, QStringLiteral("Razuraviziv"));
    EXPECT_NEAR(in_file.front().left, kSheetLeft, 1.5);
    EXPECT_NEAR(in_file.front().top, kMargin, 8);
}

// Qt's own dialogs speak German as the game does, whatever the system's language (the test
// runs in the C locale and in English, tests/CMakeLists.txt).
TEST_F(WindowWorksheet, QtsDialogsAndKeyNamesAreGerman)
{
    const QString existing = dir.filePath(QStringLiteral("blatt.pdf"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("schon da");
    }
    QStringList save_dialog, question_buttons;
    QString question;
    in_dialog<QFileDialog>([&](QFileDialog* dialog) {
        save_dialog = words_shown(dialog);
        // In the test's folder, the name of a file that is there typed and "Speichern"
        // clicked: the question before it is replaced, answered "Nein"; then the dialog is
        // left with Esc.
        dialog->setDirectory(dir.path());
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("blatt.pdf"));
        in_dialog<QMessageBox>([&](QMessageBox* box) {
            question = box->text();
            question_buttons = words_shown(box);
            if (QAbstractButton* no = button_named(box, QStringLiteral("Nein")))
                QTest::mouseClick(no, Qt::LeftButton);
            else
                box->reject();
        });
        if (QAbstractButton* save = button_named(dialog, QStringLiteral("Speichern")))
            QTest::mouseClick(save, Qt::LeftButton);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    press_keys(Qt::Key_S);
    expect_words(save_dialog,
                 {QStringLiteral("Suchen in:"), QStringLiteral("Dateiname:"), QStringLiteral("Dateien des Typs:"),
                  QStringLiteral("Speichern"), QStringLiteral("Abbrechen"), QStringLiteral("Neuen Ordner erstellen")},
                 {QStringLiteral("Look in:"), QStringLiteral("File name:"), QStringLiteral("Files of type:"),
                  QStringLiteral("Save"), QStringLiteral("Cancel"), QStringLiteral("Create New Folder")});
    EXPECT_EQ(question, QStringLiteral("Die Datei blatt.pdf existiert bereits.\nSoll sie überschrieben werden?"));
    expect_words(question_buttons, {QStringLiteral("Ja"), QStringLiteral("Nein")},
                 {QStringLiteral("Yes"), QStringLiteral("No")});
    QFile kept(existing);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "schon da") << "answered \"Nein\", the file stays";

#ifndef Q_OS_WIN  // Windows prints through its own print dialog
    QStringList print_dialog;
    in_dialog<QPrintDialog>([&print_dialog](QPrintDialog* dialog) {
        print_dialog = words_shown(dialog);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    press_keys(Qt::Key_P);
    expect_words(print_dialog,
                 {QStringLiteral("Drucker"), QStringLiteral("Name:"), QStringLiteral("Drucken"),
                  QStringLiteral("Abbrechen"), QStringLiteral("Einstellungen >>")},
                 {QStringLiteral("Printer"), QStringLiteral("Print"), QStringLiteral("Cancel"),
                  QStringLiteral("Options >>")});
#endif

    // The menu of the task panel names the keys as a German keyboard does.
    QStringList keys;
    when_open<QMenu>([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                     [&keys](QMenu* menu) {
                         for (const QAction* action : menu->actions())
                             if (!action->shortcut().isEmpty())
                                 keys << action->shortcut().toString(QKeySequence::NativeText);
                         menu->close();
                     },
                     "no menu opened");
    right_press_on_task_panel(QPoint(100, 100));
    EXPECT_EQ(keys, (QStringList{QStringLiteral("Strg+P"), QStringLiteral("Strg+S"), QStringLiteral("Strg+C")}));
}

TEST_F(WindowWorksheet, CtrlCCopiesTheTaskPanelAsAnImageAndItsEquationsAsText)
{
    pick(5);
    const TProgress before = progress();
    QGuiApplication::clipboard()->clear();
    press_keys(Qt::Key_C);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage());
    const QImage image = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(image.size(), painted("PaintBox1").size());
    EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), painted("PaintBox1").convertToFormat(QImage::Format_RGB32));
    ASSERT_TRUE(data->hasText());
    EXPECT_EQ(data->text().toStdString(), task_panel_description(state()));
    EXPECT_TRUE(data->text().contains(QStringLiteral("5")));  // the solved digit, as on screen
    expect_unchanged(before);
}

TEST_F(WindowWorksheet, ARightPressOnTheTaskPanelOpensItsMenuAndChangesNothing)
{
    const TProgress before = progress();
    QStringList entries;
    when_open<QMenu>([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                     [&entries](QMenu* menu) {
                         for (QAction* action : menu->actions()) {
                             if (!action->isSeparator())
                                 entries << action->text() +
                                                (action->isCheckable() && !action->isChecked() ? "  (aus)" : "");
                         }
                         menu->close();
                     },
                     "no menu opened");
    right_press_on_task_panel(QPoint(100, 100));
    EXPECT_EQ(entries, (QStringList{QStringLiteral("Drucken…"), QStringLiteral("Als PDF speichern…"),
                                    QStringLiteral("Kopieren"), QStringLiteral("Mit Lösungsblatt  (aus)")}));
    expect_unchanged(before);
}

}  // namespace
}  // namespace raz::testing
