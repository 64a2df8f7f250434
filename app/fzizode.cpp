#include "fzizode.h"

#include "ui_fzizode.h"

#include "accessible_names.h"
#include "clock.h"
#include "examples.h"
#include "fonts.h"
#include "game_button.h"
#include "new_task.h"
#include "panel_descriptions.h"
#include "panel_geometry.h"
#include "panels.h"
#include "picks.h"
#include "picture_sets.h"
#include "program_icon.h"
#include "screen_centred_message_box.h"
#include "screen_fit.h"
#include "status_text.h"
#include "time_separator.h"
#include "window_placement.h"
#include "worksheet_actions.h"

#include <QAction>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStyle>
#include <QTimer>

#include <exception>
#include <initializer_list>
#include <optional>
#include <vector>

namespace {

const QColor kLightGrey(240, 240, 240);
const QColor kNavy(0, 0, 128);

// The design fixes the backgrounds of the whole window (white panels, a light grey strip), so
// everything drawn on them, the controls' own text, frames and indicators included, keeps the
// style's standard colours under every colour scheme: light text of a dark scheme would
// vanish on them. Every role is set, so that a later change of the scheme passes it by.
QPalette fixed_palette(const QStyle* style)
{
    QPalette fixed = style->standardPalette();
    fixed.setResolveMask(~QPalette::ResolveMask(0));
    return fixed;
}

void set_background(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void set_text_look(QWidget* widget, const QFont& font, const QColor& colour)
{
    widget->setFont(font);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// Labels grow and shrink with their text, left-aligned at their place.
void write_label(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

QButtonGroup* radio_items(QGroupBox* box)
{
    auto* group = new QButtonGroup(box);
    int id = 0;
    for (QRadioButton* item : box->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        group->addButton(item, id++);
    return group;
}

}  // namespace

Tfzizode::Tfzizode(raz::TRandomSource& random, raz::TTimeSource& time, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::Tfzizode>()), ports_{*this, random, time},
      time_separator_(time_separator())
{
    ui_->setupUi(this);
    r_1operator_items_ = radio_items(ui_->r_1operator);
    r_2operator_items_ = radio_items(ui_->r_2operator);
    r_zeichensatz_items_ = radio_items(ui_->r_zeichensatz);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(900);

    apply_design();
    name_controls(*ui_);
    create_menu();
    worksheet_ = new TWorksheetActions(
        this, {[this]() -> const raz::TGameState& { return state_; }, [this] { return ui_->PaintBox1->frame(); }});
    ui_->PaintBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect_events();
    FormCreate();
    // The focus starts where it did before the answer panel joined the tab order: the panel,
    // first of them by creation, would otherwise take it and show its cursor from the start.
    ui_->b_neueaufgabe->setFocus();
}

Tfzizode::~Tfzizode() = default;

void Tfzizode::apply_design()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(raz::kWindowClientSize);
    setWindowIcon(raz::program_icon());
    new TWindowCentring(this, TWindowCentring::TWhen::first_shown);
    setFont(raz::verdana(12));
    ui_->Panel8->setPalette(fixed_palette(style()));

    for (QWidget* white : std::initializer_list<QWidget*>{ui_->Panel5, ui_->Panel3, ui_->Panel6})
        set_background(white, Qt::white);
    for (QWidget* grey : std::initializer_list<QWidget*>{ui_->Panel2, ui_->Panel4, ui_->Panel9, ui_->beschreibung})
        set_background(grey, kLightGrey);

    set_text_look(ui_->Panel4, raz::verdana(15, true, true), kNavy);
    set_text_look(ui_->Panel9, raz::verdana(15, true, true), kNavy);
    set_text_look(ui_->l_zeit, raz::verdana(19, true), Qt::black);
    set_text_look(ui_->l_fehler, raz::verdana(21, true, true), Qt::red);
    set_text_look(ui_->l_punkte, raz::verdana(21, true, true), Qt::blue);
    set_text_look(ui_->r_zeichensatz, raz::verdana(11), Qt::black);
    for (QLabel* label : {ui_->l_zeit, ui_->l_fehler, ui_->l_punkte})
        label->adjustSize();
}

void Tfzizode::create_menu()
{
    // The menu is never shown: its items only carry the shortcuts Esc and Enter, which act
    // from every control of the window, and only without Shift, Ctrl or Alt.
    MM1 = new QMenuBar(this);
    MM1->setObjectName(QStringLiteral("MM1"));
    MM1->setNativeMenuBar(false);
    MM1->hide();

    M3 = MM1->addAction(QStringLiteral("Ende"));
    M3->setObjectName(QStringLiteral("M3"));
    M3->setShortcut(QKeySequence(Qt::Key_Escape));

    QMenu* datei = MM1->addMenu(QStringLiteral("Datei"));
    M2 = datei->menuAction();
    M2->setObjectName(QStringLiteral("M2"));
    M1 = datei->addAction(QStringLiteral("M"));
    M1->setObjectName(QStringLiteral("M1"));
    M1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter),
                      QKeySequence(Qt::KeypadModifier | Qt::Key_Enter)});

    // A shortcut acts only through a visible widget that holds its action: the window.
    for (QAction* action : {M1, M3}) {
        action->setShortcutContext(Qt::WindowShortcut);
        action->setAutoRepeat(true);
        addAction(action);
    }
}

void Tfzizode::connect_events()
{
    connect(M3, &QAction::triggered, this, &Tfzizode::S7Click);
    connect(M1, &QAction::triggered, this, &Tfzizode::D1Click);
    connect(ui_->b_neueaufgabe, &QPushButton::clicked, this, &Tfzizode::D1Click);
    connect(ui_->b_beispiele, &QPushButton::clicked, this, &Tfzizode::SpeedButton1Click);
    connect(r_zeichensatz_items_, &QButtonGroup::idClicked, this, &Tfzizode::r_zeichensatzClick);
    connect(ui_->PaintBox1, &TPaintBox::paint_requested, this, &Tfzizode::PaintBox1Paint);
    connect(ui_->PaintBox2, &TPaintBox::paint_requested, this, &Tfzizode::PaintBox2Paint);
    connect(ui_->PaintBox2, &TPaintBox::mouse_down, this, &Tfzizode::PaintBox2MouseDown);
    connect(ui_->PaintBox2, &TAnswerPanel::pick, this, &Tfzizode::PaintBox2KeyDown);
    connect(ui_->PaintBox2, &TAnswerPanel::cursor_moved, this, &Tfzizode::describe_answer_panel);
    connect(Timer1, &QTimer::timeout, this, &Tfzizode::Timer1Timer);
    connect(ui_->PaintBox1, &QWidget::customContextMenuRequested, this, &Tfzizode::PaintBox1ContextPopup);
}

// --- event handlers --------------------------------------------------------------------

void Tfzizode::FormCreate()
{
    run_handler([this] { raz::start_game(state_, ports_); });
}

void Tfzizode::S7Click()
{
    close();
}

void Tfzizode::D1Click()
{
    run_handler([this] { raz::start_new_task(state_, ports_); });
}

void Tfzizode::PaintBox1Paint()
{
    try {
        ui_->PaintBox1->show_frame(raz::compose_task_panel(state_, pictures_, ui_->PaintBox1->devicePixelRatioF()));
        task_panel_error_.clear();
    } catch (const raz::TPictureError& e) {
        report_paint_error(task_panel_error_, QString::fromStdString(e.what()));
    }
}

void Tfzizode::PaintBox2Paint()
{
    try {
        ui_->PaintBox2->show_frame(
            raz::compose_answer_panel(state_, pictures_, ui_->PaintBox2->devicePixelRatioF()));
        answer_panel_error_.clear();
    } catch (const raz::TPictureError& e) {
        report_paint_error(answer_panel_error_, QString::fromStdString(e.what()));
        return;
    }
    write_score_label(state_.score);
}

void Tfzizode::PaintBox2MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y)
{
    press_cell(button, raz::press_to_cell(x, y));
}

void Tfzizode::PaintBox2KeyDown(Qt::MouseButton button, int row, int column)
{
    // The key stands for this press on the cell: the same pick as the mouse's.
    press_cell(button, {row, column});
}

void Tfzizode::press_cell(Qt::MouseButton button, raz::TGridCell at)
{
    if (const std::optional<raz::TMouseButton> pressed = game_button(button))
        run_handler([&] { raz::apply_pick(state_, *this, *pressed, at.row, at.column); });
}

void Tfzizode::describe_answer_panel()
{
    const raz::TGridCell at = ui_->PaintBox2->cursor();
    describe_panel(ui_->PaintBox2, raz::answer_panel_description(state_, at.row, at.column));
}

void Tfzizode::Timer1Timer()
{
    run_handler([this] { raz::clock_tick(state_, ports_.time, *this); });
}

void Tfzizode::r_zeichensatzClick()
{
    run_handler([this] { raz::choose_picture_set(state_, *this, r_zeichensatz_items_->checkedId()); });
}

void Tfzizode::SpeedButton1Click()
{
    std::vector<std::string> items;
    for (int i = 0; i < ui_->LB1->count(); ++i)
        items.push_back(ui_->LB1->item(i)->text().toStdString());
    run_handler([&] { raz::load_next_example(state_, ports_, items); });
}

void Tfzizode::PaintBox1ContextPopup(const QPoint& at)
{
    worksheet_->show_menu(ui_->PaintBox1->mapToGlobal(at));
}

template <typename F>
void Tfzizode::run_handler(F&& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        show_error(QString::fromStdString(e.what()));
    }
}

void Tfzizode::report_paint_error(QString& reported, const QString& text)
{
    // A panel that cannot be drawn fails again at every repaint, and the box itself makes the
    // panels repaint: each failure is told once, one box at a time, and never from inside a paint.
    if (error_pending_ || reported == text)
        return;
    reported = text;
    error_pending_ = true;
    QTimer::singleShot(0, this, [this, text] {
        show_error(text);
        error_pending_ = false;
    });
}

void Tfzizode::show_error(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Razuraviziv"), text, QMessageBox::Ok, this);
    box.exec();
}

// --- what the game asks of the window --------------------------------------------------

void Tfzizode::write_error_label(int32_t error_count)
{
    write_label(ui_->l_fehler, QString::fromStdString(raz::error_text(error_count)));
}

void Tfzizode::write_score_label(int32_t score)
{
    write_label(ui_->l_punkte, QString::fromStdString(raz::score_text(score)));
}

void Tfzizode::write_clock_label(int64_t elapsed_ms)
{
    write_label(ui_->l_zeit, QString::fromStdString(raz::clock_text(elapsed_ms, time_separator_.toStdString())));
    name_clock(ui_->l_zeit);
}

// The game redraws a panel whenever what it shows changes, and only then does what a screen
// reader hears of it change; a repaint the platform asks for changes neither.
void Tfzizode::redraw_task_panel()
{
    describe_panel(ui_->PaintBox1, raz::task_panel_description(state_));
    PaintBox1Paint();
    ui_->PaintBox1->repaint();
}

void Tfzizode::redraw_answer_panel()
{
    describe_answer_panel();
    PaintBox2Paint();
    ui_->PaintBox2->repaint();
}

void Tfzizode::set_clock_enabled(bool enabled)
{
    // QTimer::start() would restart a running timer and shift its ticks.
    if (enabled && !Timer1->isActive())
        Timer1->start();
    else if (!enabled)
        Timer1->stop();
}

void Tfzizode::show_message(const std::string& text)
{
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    TScreenCentredMessageBox box(QMessageBox::NoIcon, QStringLiteral("Razuraviziv"), shown, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

QButtonGroup* Tfzizode::operand_group(raz::TOperandGroup group) const
{
    return group == raz::TOperandGroup::first ? r_1operator_items_ : r_2operator_items_;
}

int Tfzizode::operand_item(raz::TOperandGroup group) const
{
    return operand_group(group)->checkedId();
}

void Tfzizode::set_operand_item(raz::TOperandGroup group, int index)
{
    QButtonGroup* items = operand_group(group);
    if (QAbstractButton* item = items->button(index)) {
        item->setChecked(true);
        return;
    }
    // No such item: nothing stays selected.
    items->setExclusive(false);
    for (QAbstractButton* other : items->buttons())
        other->setChecked(false);
    items->setExclusive(true);
}
