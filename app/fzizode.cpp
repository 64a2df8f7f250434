#include "fzizode.h"

#include "ui_fzizode.h"

#include "accessible_names.h"
#include "clock.h"
#include "example_list.h"
#include "fonts.h"
#include "game_button.h"
#include "panel_descriptions.h"
#include "panel_geometry.h"
#include "panels.h"
#include "picture_set_names.h"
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
#include <QMessageBox>
#include <QPainter>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <exception>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <variant>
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

Tfzizode::Tfzizode(raz::TRandomSource& random, raz::TTimeSource& time, uint32_t seed, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::Tfzizode>()), session_(random, time),
      time_separator_(time_separator())
{
    install_accessible_interfaces();
    ui_->setupUi(this);
    for (const std::string& item : raz::example_list())
        ui_->LB1->addItem(QString::fromStdString(item));
    // The example list is the design's store of the examples, never shown and no control: as a
    // window of its own (that never opens) it is none of the strip's children for a screen
    // reader, to which Qt gives no windows as a widget's children.
    ui_->LB1->setWindowFlag(Qt::Window);
    r_1operator_items_ = radio_items(ui_->r_1operator);
    r_2operator_items_ = radio_items(ui_->r_2operator);
    r_zeichensatz_items_ = radio_items(ui_->r_zeichensatz);
    for (QAbstractButton* item : r_zeichensatz_items_->buttons()) {
        const std::string_view name = raz::kPictureSetNames[static_cast<std::size_t>(r_zeichensatz_items_->id(item))];
        item->setText(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(raz::kClockTickMs);

    apply_design();
    name_controls(*ui_);
    create_shortcuts();
    worksheet_ = new TWorksheetActions(this, {[this]() -> const raz::TGameState& { return session_.state(); },
                                              [this] { return task_panel_image(); }, seed});
    ui_->PaintBox2->set_game([this]() -> const raz::TGameState& { return session_.state(); });
    ui_->PaintBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect_events();
    FormCreate();
    // The focus starts on "Neue Aufgabe": the answer panel, first in the tab order, would
    // otherwise take it and show its keyboard cursor before the player has used a key.
    ui_->b_neueaufgabe->setFocus();
}

Tfzizode::~Tfzizode() = default;

void Tfzizode::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!first_shown_) {
        first_shown_ = true;
        QTimer::singleShot(0, this, &Tfzizode::while_first_mapped);
    }
}

// Between showing the window and its first exposure the program waits for the window system
// (the window manager places and frames it). That time goes to a paint where nobody sees it,
// into a single pixel, which loads all that the window's paint needs (the fonts' glyphs, the
// pictures, the style's pixmaps) for the paint on the screen. The icon comes next, which the
// window system takes at every size at once: where the window has been exposed meanwhile, its
// paint goes first.
void Tfzizode::while_first_mapped()
{
    QTimer::singleShot(0, this, [this] { setWindowIcon(raz::program_icon()); });
    const QWindow* window = windowHandle();
    if (window == nullptr || window->isExposed())
        return;
    QImage nowhere(1, 1, QImage::Format_RGB32);
    nowhere.setDevicePixelRatio(devicePixelRatioF());
    render(&nowhere);
}

void Tfzizode::apply_design()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(raz::kWindowClientSize);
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

void Tfzizode::create_shortcuts()
{
    // The design's hidden menu only carried Esc (M3, "Ende") and Enter (M1): its items are
    // actions of the window itself, which act from every control of the window, and only
    // without Shift, Ctrl or Alt. A menu bar would cost start-up time for nothing shown.
    M3 = new QAction(QStringLiteral("Ende"), this);
    M3->setObjectName(QStringLiteral("M3"));
    M3->setShortcut(QKeySequence(Qt::Key_Escape));

    M1 = new QAction(QStringLiteral("M"), this);
    M1->setObjectName(QStringLiteral("M1"));
    M1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter),
                      QKeySequence(Qt::KeypadModifier | Qt::Key_Enter)});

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
    connect(ui_->PaintBox2, &TAnswerPanel::key_move, this, &Tfzizode::play);
    connect(ui_->PaintBox2, &TAnswerPanel::cursor_moved, this, &Tfzizode::describe_answer_panel);
    connect(Timer1, &QTimer::timeout, this, &Tfzizode::Timer1Timer);
    connect(ui_->PaintBox1, &QWidget::customContextMenuRequested, this, &Tfzizode::PaintBox1ContextPopup);
}

// --- event handlers --------------------------------------------------------------------

void Tfzizode::FormCreate()
{
    run_handler([this] {
        show_outcome(session_.start(chosen_digits(r_1operator_items_), chosen_digits(r_2operator_items_)));
    });
}

void Tfzizode::S7Click()
{
    close();
}

void Tfzizode::D1Click()
{
    play(raz::TNewTask{chosen_digits(r_1operator_items_), chosen_digits(r_2operator_items_)});
}

// A panel that cannot be drawn whole shows blank rather than in part, and play goes on.
void Tfzizode::PaintBox1Paint(QPainter& canvas)
{
    try {
        raz::paint_task_panel(canvas, game_state(), pictures_);
        task_panel_error_.clear();
    } catch (const std::exception& e) {
        canvas.fillRect(ui_->PaintBox1->rect(), Qt::white);
        report_paint_error(task_panel_error_, QString::fromStdString(e.what()));
    }
}

void Tfzizode::PaintBox2Paint(QPainter& canvas)
{
    try {
        raz::paint_answer_panel(canvas, game_state(), pictures_);
        answer_panel_error_.clear();
    } catch (const std::exception& e) {
        canvas.fillRect(ui_->PaintBox2->rect(), Qt::white);
        report_paint_error(answer_panel_error_, QString::fromStdString(e.what()));
        return;
    }
    write_score_label();
}

QImage Tfzizode::task_panel_image()
{
    try {
        return raz::compose_task_panel(game_state(), pictures_, ui_->PaintBox1->devicePixelRatioF());
    } catch (const std::exception&) {
        return {};  // a panel that cannot be drawn shows blank; its error has been told
    }
}

void Tfzizode::PaintBox2MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y)
{
    const std::optional<raz::TMouseButton> pressed = game_button(button);
    if (!pressed)
        return;
    const raz::TGridCell at = raz::press_to_cell(x, y);
    ui_->PaintBox2->aim_cursor_at(at);
    if (const std::optional<raz::TMove> move = raz::move_for_press(*pressed, at.row, at.column))
        play(*move);
}

void Tfzizode::describe_answer_panel()
{
    const std::optional<raz::TGridCell> at = ui_->PaintBox2->cursor_cell();
    describe_panel(ui_->PaintBox2, at ? raz::answer_panel_description(game_state(), at->row, at->column) : std::string());
    ui_->PaintBox2->tell_cursor_cell();
}

void Tfzizode::Timer1Timer()
{
    play(raz::TClockTick{});
}

void Tfzizode::r_zeichensatzClick()
{
    play(raz::TChoosePictureSet{r_zeichensatz_items_->checkedId()});
}

void Tfzizode::SpeedButton1Click()
{
    raz::TNextExample example;
    for (int i = 0; i < ui_->LB1->count(); ++i)
        example.example_items.push_back(ui_->LB1->item(i)->text().toStdString());
    play(example);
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

// --- showing what a move changed ------------------------------------------------------

void Tfzizode::play(const raz::TMove& move)
{
    const QString errors_before = ui_->l_fehler->text();
    const QString score_before = ui_->l_punkte->text();
    run_handler([&] { show_outcome(session_.apply(move)); });
    // As the page does, a screen reader is told what a move of the player changed of the errors
    // and the points, once; the clock's ticks and the points they take pass without a word.
    if (std::holds_alternative<raz::TClockTick>(move))
        return;
    if (ui_->l_fehler->text() != errors_before)
        ui_->l_fehler->tell_text();
    if (ui_->l_punkte->text() != score_before)
        ui_->l_punkte->tell_text();
}

void Tfzizode::show_outcome(const raz::TOutcome& out)
{
    if (out.operand_digits) {
        select_operand_item(r_1operator_items_, (*out.operand_digits)[0] - 1);
        select_operand_item(r_2operator_items_, (*out.operand_digits)[1] - 1);
    }
    if (out.clock_switched) {
        // QTimer::start() would restart a running timer and shift its ticks.
        if (!game_state().clock_running)
            Timer1->stop();
        else if (!Timer1->isActive())
            Timer1->start();
    }
    if (out.error_label)
        write_error_label();
    if (out.clock_label_ms)
        write_clock_label(*out.clock_label_ms);
    if (out.score_label)
        write_score_label();
    if (out.task_panel)
        redraw_task_panel();
    if (out.answer_panel)
        redraw_answer_panel();
    if (out.message)
        show_closing_message(*out.message);
}

void Tfzizode::show_closing_message(const std::string& text)
{
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    TScreenCentredMessageBox box(QMessageBox::NoIcon, QStringLiteral("Razuraviziv"), shown, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    // The clock goes on ticking while the player reads.
    box.exec();
    show_outcome(session_.apply(raz::TCloseMessage{}));
}

void Tfzizode::write_error_label()
{
    write_label(ui_->l_fehler, QString::fromStdString(raz::error_text(game_state().error_count)));
}

void Tfzizode::write_score_label()
{
    write_label(ui_->l_punkte, QString::fromStdString(raz::score_text(game_state().score)));
}

void Tfzizode::write_clock_label(int64_t elapsed_ms)
{
    write_label(ui_->l_zeit, QString::fromStdString(raz::clock_text(elapsed_ms, time_separator_.toStdString())));
}

// What a screen reader hears of a panel changes only when the game redraws it; a repaint the
// platform asks for changes neither. A panel not on the screen yet paints when it is shown.
void Tfzizode::redraw_task_panel()
{
    describe_panel(ui_->PaintBox1, raz::task_panel_description(game_state()));
    if (ui_->PaintBox1->isVisible())
        ui_->PaintBox1->repaint();
}

void Tfzizode::redraw_answer_panel()
{
    describe_answer_panel();
    // The panel's paint writes the score label; a window that is not on the screen (not shown
    // yet, minimised) does not paint, so the label is written here instead.
    const QWindow* window = windowHandle();
    if (ui_->PaintBox2->isVisible() && window != nullptr && window->isExposed())
        ui_->PaintBox2->repaint();
    else
        write_score_label();
}

// An operand radio group's choice: item 0 is one digit, the other (or none) two.
int Tfzizode::chosen_digits(const QButtonGroup* items)
{
    return items->checkedId() == 0 ? 1 : 2;
}

void Tfzizode::select_operand_item(QButtonGroup* items, int index)
{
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
