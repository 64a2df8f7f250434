#pragma once

#include "worksheet.h"

#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QImage;
class QPoint;
class QWidget;

// The puzzle on paper, from the window: print it as a worksheet ("Drucken…", Ctrl+P), save it
// as PDF ("Als PDF speichern…", Ctrl+S), copy the task panel ("Kopieren", Ctrl+C), and the
// choice whether a solution page follows ("Mit Lösungsblatt", off at first). None of them
// changes the game.
class TWorksheetActions : public QObject {
public:
    struct TSources {
        std::function<const raz::TGameState&()> state;
        std::function<QImage()> task_panel;  // as it stands on the screen; null where it cannot be drawn
        uint32_t seed;                       // the game's, which the sheet names
    };
    TWorksheetActions(QWidget* window, TSources sources);

    // The menu of a right press on the task panel, at a global position.
    void show_menu(const QPoint& global);

private:
    void print_worksheet();
    void save_worksheet_pdf();
    void copy_task_panel();
    void tell_failure(const QString& text);
    // The puzzle on screen as dealt, with the solution page if chosen.
    std::vector<raz::TSheetPage> pages() const;

    QWidget* window_;
    TSources sources_;
    QAction* print_;
    QAction* save_pdf_;
    QAction* copy_;
    QAction* with_solution_;
};
