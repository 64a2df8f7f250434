/*
 * Gives a window the actions that turn the puzzle on screen into a printout, a PDF or clipboard
 * contents. Shortcuts and the popup menu trigger the same action objects, so both ways end in the
 * same slots. Printing and saving take their sheets from one helper, which asks the sources for
 * the state at that moment; copying asks the sources directly. Cancelling a dialog ends its slot
 * silently, while failed printing or saving ends in a message box.
 */
#include "worksheet_actions.h"

#include "panel_descriptions.h"
#include "picture_renderer.h"
#include "worksheet_file.h"
#include "worksheet_layout.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QWidget>

namespace {

QAction* window_action(QWidget* window, const QString& text, const QKeySequence& keys)
{
    auto* action = new QAction(text, window);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // A shortcut acts only through a visible widget that holds its action: the window.
    window->addAction(action);
    return action;
}

}  // namespace

// The window must not be null: it becomes the parent of this object and of the actions, and
// deletes them with itself. The callables in sources are called anew for each use, so what they
// refer to must live as long. The solution choice is made without window_action and so has no
// shortcut.
TWorksheetActions::TWorksheetActions(QWidget* window, TSources sources)
    : QObject(window), window_(window), sources_(std::move(sources)),
      print_(window_action(window, QStringLiteral("Drucken…"), QKeySequence(Qt::CTRL | Qt::Key_P))),
      save_pdf_(window_action(window, QStringLiteral("Als PDF speichern…"), QKeySequence(Qt::CTRL | Qt::Key_S))),
      copy_(window_action(window, QStringLiteral("Kopieren"), QKeySequence(Qt::CTRL | Qt::Key_C))),
      with_solution_(new QAction(QStringLiteral("Mit Lösungsblatt"), window))
{
    print_->setObjectName(QStringLiteral("Drucken"));
    save_pdf_->setObjectName(QStringLiteral("AlsPdfSpeichern"));
    copy_->setObjectName(QStringLiteral("Kopieren"));
    with_solution_->setObjectName(QStringLiteral("MitLoesungsblatt"));
    with_solution_->setCheckable(true);
    connect(print_, &QAction::triggered, this, &TWorksheetActions::print_worksheet);
    connect(save_pdf_, &QAction::triggered, this, &TWorksheetActions::save_worksheet_pdf);
    connect(copy_, &QAction::triggered, this, &TWorksheetActions::copy_task_panel);
}

void TWorksheetActions::show_menu(const QPoint& global)
{
    // The menu only borrows the actions: QMenu deletes those it is the parent of, and these belong
    // to the window, so they and the check mark outlive this local menu.
    QMenu menu(window_);
    menu.setObjectName(QStringLiteral("Aufgabenmenue"));
    menu.addAction(print_);
    menu.addAction(save_pdf_);
    menu.addAction(copy_);
    menu.addSeparator();
    menu.addAction(with_solution_);
    menu.exec(global);
}

void TWorksheetActions::print_worksheet()
{
#ifdef Q_OS_WIN
    // Windows' print dialog does not open where no printer is set up, and says nothing.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        tell_failure(QStringLiteral("Es ist kein Drucker eingerichtet.\n"
                                    "Als PDF speichern (Strg+S) geht auch ohne Drucker."));
        return;
    }
#endif
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(raz::worksheet_title());
    // The sheet that Ctrl+S saves, unless the dialog chooses other paper or margins.
    printer.setPageLayout(raz::worksheet_page_layout(raz::worksheet_paper()));
    QPrintDialog dialog(&printer, window_);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // pages() runs inside the try too, so a picture error from building the sheets is told like
    // one from painting them; Qt does not support exceptions that leave a slot.
    try {
        if (!raz::paint_worksheet(printer, pages()))
            tell_failure(QStringLiteral("Der Drucker lässt sich nicht ansprechen."));
    } catch (const raz::TPictureError& e) {
        tell_failure(QString::fromStdString(e.what()));
    }
}

void TWorksheetActions::save_worksheet_pdf()
{
    // The documents folder, or the home folder where there is none yet.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QDir folder(QDir(documents).exists() ? documents : QDir::homePath());
    QFileDialog dialog(window_, QStringLiteral("Als PDF speichern"),
                       folder.filePath(QStringLiteral("Razuraviziv-Aufgabe.pdf")),
                       QStringLiteral("PDF-Dokumente (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets this one: "Blatt" becomes "Blatt.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // Qt's own dialog, which speaks the game's German; a platform's dialog (Windows', GTK's)
    // would speak the system's language.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    raz::TWorksheetFile file(dialog.selectedFiles().constFirst());
    bool written = false;
    try {
        // The order counts: each step runs only if the one before succeeded, so a half-written
        // sheet is not committed, and an existing regular file stays as it was.
        written = file.open() && raz::write_worksheet_pdf(file.device(), pages(), raz::worksheet_paper()) &&
                  file.commit();
    } catch (const raz::TPictureError& e) {
        tell_failure(QString::fromStdString(e.what()));
        return;
    }
    if (!written)
        tell_failure(file.failure());
}

void TWorksheetActions::copy_task_panel()
{
    auto* data = new QMimeData;
    if (const QImage panel = sources_.task_panel(); !panel.isNull())
        data->setImageData(panel);
    // The equations in words, as a screen reader says them.
    data->setText(QString::fromStdString(raz::task_panel_description(sources_.state())));
    // The clipboard takes ownership of the data, so it is not deleted here. Where the panel image
    // is null, the text goes alone.
    QGuiApplication::clipboard()->setMimeData(data);
}

std::vector<raz::TSheetPage> TWorksheetActions::pages() const
{
    // The check mark is read at each call, so a change applies from the next print or save.
    const raz::TGameState& s = sources_.state();
    return raz::worksheet_sheets({{s, raz::sheet_label(s, sources_.seed)}}, with_solution_->isChecked(), false);
}

void TWorksheetActions::tell_failure(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Razuraviziv"), text, QMessageBox::Ok, window_);
    box.exec();
}
