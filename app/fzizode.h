#pragma once

#include "answer_panel.h"
#include "paint_box.h"
#include "panel_geometry.h"
#include "picture_renderer.h"
#include "moves.h"
#include "outcome.h"
#include "ports.h"
#include "session.h"
#include "state.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <string>

class QAction;
class QButtonGroup;
class QLabel;
class QPainter;
class QTimer;
class TWorksheetActions;

namespace Ui {
class Tfzizode;
}

// The main window: the design, and the wiring of its events to the game session: each handler
// hands the session a move and shows what the outcome says changed.
class Tfzizode : public QWidget {
    Q_OBJECT

public:
    // seed: the one the random numbers began with, by which worksheets name their puzzles.
    Tfzizode(raz::TRandomSource& random, raz::TTimeSource& time, uint32_t seed, QWidget* parent = nullptr);
    ~Tfzizode() override;

    const raz::TGameState& game_state() const { return session_.state(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void while_first_mapped();
    void apply_design();
    void create_shortcuts();
    void connect_events();

    // Event handlers.
    void FormCreate();
    void S7Click();
    void D1Click();
    void PaintBox1Paint(QPainter& canvas);
    void PaintBox2Paint(QPainter& canvas);
    void PaintBox2MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Timer1Timer();
    void r_zeichensatzClick();
    void SpeedButton1Click();
    void PaintBox1ContextPopup(const QPoint& at);

    // Runs a handler; an error that escapes it is shown in an error box and play goes on.
    template <typename F>
    void run_handler(F&& handler);
    // Shows an error of a panel's paint once the paint is done; reported is the panel's last
    // error told, cleared when the panel draws again.
    void report_paint_error(QString& reported, const QString& text);
    void show_error(const QString& text);
    // A move from any input: the session judges it, the window shows its outcome.
    void play(const raz::TMove& move);
    void show_outcome(const raz::TOutcome& out);
    void show_closing_message(const std::string& text);
    void write_error_label();
    void write_score_label();
    void write_clock_label(int64_t elapsed_ms);
    // The game redraws a panel whenever what it shows changes.
    void redraw_task_panel();
    void redraw_answer_panel();
    static int chosen_digits(const QButtonGroup* items);
    void select_operand_item(QButtonGroup* items, int index);
    // What a screen reader says of the answer panel: the row under the keyboard cursor.
    void describe_answer_panel();
    // The task panel as an image, as it stands on the screen; null where it cannot be drawn.
    QImage task_panel_image();

    std::unique_ptr<Ui::Tfzizode> ui_;
    QButtonGroup* r_1operator_items_ = nullptr;
    QButtonGroup* r_2operator_items_ = nullptr;
    QButtonGroup* r_zeichensatz_items_ = nullptr;
    QTimer* Timer1 = nullptr;
    QAction* M1 = nullptr;
    QAction* M3 = nullptr;
    TWorksheetActions* worksheet_ = nullptr;

    raz::TGameSession session_;
    raz::TPictureRenderer pictures_;
    QString time_separator_;
    QString task_panel_error_;
    QString answer_panel_error_;
    bool error_pending_ = false;
    bool first_shown_ = false;
};
