/*
 * Presents the cells of the answer grid to Qt's accessibility layer as buttons inside the panel,
 * although no widget stands behind them. The list of shown cells is read anew from the panel's
 * grid view for each count, search or name, so there is no copy to keep in step with the game.
 * Cell interfaces are made on first request and registered with Qt; each knows only its row and
 * column and asks the panel's interface for the rest. Focus travels the other way: the cursor's
 * cell is compared with the one told last, and events are posted where they differ.
 */
#include "answer_grid_accessible.h"

#include "answer_panel.h"
#include "grid_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWindow>

#include <map>
#include <optional>
#include <vector>

namespace {

using raz::TGridCell;

// The answer panel's interface: its children are the cells the grid shows now.
class TAnswerGridAccessible : public QAccessibleWidget {
public:
    explicit TAnswerGridAccessible(TAnswerPanel* panel) : QAccessibleWidget(panel, QAccessible::Grouping) {}
    ~TAnswerGridAccessible() override;

    // The count, child() and indexOfChild() all number cells by their place in shown_cells(), so
    // they agree for as long as the grid does not change between the calls.
    int childCount() const override { return static_cast<int>(shown_cells().size()); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessible::State state() const override;

    // The panel, or null while it is being destroyed.
    const TAnswerPanel* panel() const { return qobject_cast<const TAnswerPanel*>(object()); }
    // Where a cell stands on the screen, in Qt's global coordinates.
    QRect cell_rect(const TGridCell& cell) const;
    // The cell's name as the view gives it; empty where the grid does not show it.
    QString cell_name(const TGridCell& cell) const;
    bool has_focus(const TGridCell& cell) const;
    void tell_cursor_cell();

private:
    // One cell as the view showed it at the moment of asking. In told_ the place stays empty,
    // since only the cell and its name are compared there.
    struct TShownCell {
        TGridCell cell;
        QString name;
        QRect place;  // in the panel's pixels
    };
    std::vector<TShownCell> shown_cells() const;
    std::optional<int> index_of(const TGridCell& cell) const;
    QAccessibleInterface* cell_interface(const TGridCell& cell) const;
    void post(QAccessible::Event type, int index);

    // One interface for each cell of the grid, made when a screen reader first asks for it and
    // kept until the panel goes, shown or not: an id that a screen reader holds never points
    // elsewhere. A cell that is not shown says it is no longer valid.
    mutable std::map<int, QAccessible::Id> cell_ids_;
    // The cell told last as the focus, with its name then.
    std::optional<TShownCell> told_;
};

// The pointer to the grid's interface is not owned. It stays good because that interface deletes
// its registered cells in its own destructor.
class TAnswerCellAccessible : public QAccessibleInterface {
public:
    TAnswerCellAccessible(const TAnswerGridAccessible* grid, const TGridCell& cell) : grid_(grid), cell_(cell) {}

    // An empty name stands for "not shown", so a cell counts as valid only while the view gives it
    // a name with text in it.
    bool isValid() const override { return grid_->panel() != nullptr && !grid_->cell_name(cell_).isEmpty(); }
    // With no object behind a cell, events about it are posted on the panel with the cell's index
    // as the child.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return const_cast<TAnswerGridAccessible*>(grid_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        // Only the name is answered; a request for a description, value or help text gets an empty
        // string.
        return t == QAccessible::Name ? grid_->cell_name(cell_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return grid_->cell_rect(cell_); }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.focused = grid_->has_focus(cell_);
        state.invisible = !isValid();
        return state;
    }

    TGridCell cell() const { return cell_; }

private:
    const TAnswerGridAccessible* grid_;
    TGridCell cell_;
};

// Numbers the cells row after row. Columns run from 0 to kHelpColumn, so each row takes
// kHelpColumn + 1 keys: row 2, column 0 gets the key right after row 1, column kHelpColumn.
int cell_key(const TGridCell& cell)
{
    return cell.row * (raz::kHelpColumn + 1) + cell.column;
}

// The cells point back to this object, so they must go with it; Qt holds them by id and would
// otherwise keep them.
TAnswerGridAccessible::~TAnswerGridAccessible()
{
    for (const auto& [key, id] : cell_ids_)
        QAccessible::deleteAccessibleInterface(id);
}

// The order of this list defines the child indexes. While the panel is being destroyed the list is
// empty, which makes the count 0 and each name empty.
std::vector<TAnswerGridAccessible::TShownCell> TAnswerGridAccessible::shown_cells() const
{
    std::vector<TShownCell> cells;
    const TAnswerPanel* p = panel();
    if (!p)
        return cells;
    int row = 0;
    for (const raz::TGridRowView& shown_row : p->grid_view()) {
        // Rows count from 1 and are counted even when they have no cells, so a row without cells
        // does not shift the numbers of those below it.
        ++row;
        for (const raz::TGridCellView& c : shown_row.cells) {
            cells.push_back({{row, c.column},
                             QString::fromStdString(c.name),
                             QRect(c.place.x, c.place.y, c.place.width, c.place.height)});
        }
    }
    return cells;
}

std::optional<int> TAnswerGridAccessible::index_of(const TGridCell& cell) const
{
    const std::vector<TShownCell> cells = shown_cells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].cell == cell)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

// Looks the cell up by its key and registers a new interface only if there is none yet. Only the
// id is kept here. The callers are const, which is why cell_ids_ is mutable.
QAccessibleInterface* TAnswerGridAccessible::cell_interface(const TGridCell& cell) const
{
    auto found = cell_ids_.find(cell_key(cell));
    if (found == cell_ids_.end()) {
        const QAccessible::Id id = QAccessible::registerAccessibleInterface(new TAnswerCellAccessible(this, cell));
        found = cell_ids_.emplace(cell_key(cell), id).first;
    }
    return QAccessible::accessibleInterface(found->second);
}

// An index taken before the grid changed may now lie past the end, so it is checked against the
// present list and answered with null.
QAccessibleInterface* TAnswerGridAccessible::child(int index) const
{
    const std::vector<TShownCell> cells = shown_cells();
    if (index < 0 || index >= static_cast<int>(cells.size()))
        return nullptr;
    return cell_interface(cells[static_cast<std::size_t>(index)].cell);
}

int TAnswerGridAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // The cast turns away null and foreign interfaces before child->parent() is called; the parent
    // check then turns away cells of another panel.
    const auto* cell = dynamic_cast<const TAnswerCellAccessible*>(child);
    if (!cell || child->parent() != this)
        return -1;
    return index_of(cell->cell()).value_or(-1);
}

QAccessibleInterface* TAnswerGridAccessible::childAt(int x, int y) const
{
    const TAnswerPanel* p = panel();
    if (!p)
        return nullptr;
    // The point comes in screen coordinates, while the places in the list are in the panel's
    // pixels. A point beside the cells finds none.
    const QPoint at = p->mapFromGlobal(QPoint(x, y));
    for (const TShownCell& shown : shown_cells()) {
        if (shown.place.contains(at))
            return cell_interface(shown.cell);
    }
    return nullptr;
}

QAccessibleInterface* TAnswerGridAccessible::focusChild() const
{
    const TAnswerPanel* p = panel();
    if (!p || !p->hasFocus())
        return nullptr;
    // The cursor may stand on a cell that is not shown; then no child has the focus and the panel
    // keeps it.
    const std::optional<TGridCell> at = p->cursor_cell();
    return at && index_of(*at) ? cell_interface(*at) : nullptr;
}

QAccessible::State TAnswerGridAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // The focus is on the cell: the panel only holds it.
    if (focusChild())
        state.focused = false;
    return state;
}

// Worked out from row and column alone, not from the view, so a cell that is no longer shown still
// has a rectangle; isValid() tells whether it counts.
QRect TAnswerGridAccessible::cell_rect(const TGridCell& cell) const
{
    const TAnswerPanel* p = panel();
    if (!p)
        return {};
    const raz::TPanelRect place = raz::grid_cell_place(cell.row, cell.column);
    return QRect(p->mapToGlobal(QPoint(place.x, place.y)), QSize(place.width, place.height));
}

QString TAnswerGridAccessible::cell_name(const TGridCell& cell) const
{
    for (const TShownCell& shown : shown_cells()) {
        if (shown.cell == cell)
            return shown.name;
    }
    return {};
}

bool TAnswerGridAccessible::has_focus(const TGridCell& cell) const
{
    const TAnswerPanel* p = panel();
    return p && p->hasFocus() && p->cursor_cell() == cell;
}

// The index must come from the present list, because a listener finds the cell by asking the
// panel's interface for that child.
void TAnswerGridAccessible::post(QAccessible::Event type, int index)
{
    QAccessibleEvent event(object(), type);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

// No focused, shown cell: forget the last one. Same cell and same name: stay silent. Another cell:
// post Focus only. If the cursor rests on "Käse: 3" and the name becomes "Käse: 3, gelöst",
// NameChanged goes out first and Focus after it.
void TAnswerGridAccessible::tell_cursor_cell()
{
    const TAnswerPanel* p = panel();
    const std::optional<TGridCell> at = p && p->hasFocus() ? p->cursor_cell() : std::nullopt;
    const std::optional<int> index = at ? index_of(*at) : std::nullopt;
    if (!index) {
        told_.reset();  // told again once the panel has the focus back
        return;
    }
    const TShownCell now{*at, cell_name(*at), {}};
    if (told_ && told_->cell == now.cell && told_->name == now.name)
        return;
    // The same cell with a new name says its name again as the focus.
    if (told_ && told_->cell == now.cell)
        post(QAccessible::NameChanged, *index);
    post(QAccessible::Focus, *index);
    told_ = now;
}

}  // namespace

// Null tells Qt to go on to its other factories, so widgets of other classes keep their usual
// interfaces.
QAccessibleInterface* answer_grid_accessible(const QString& class_name, QObject* object)
{
    auto* panel = qobject_cast<TAnswerPanel*>(object);
    if (class_name != QLatin1String("TAnswerPanel") || panel == nullptr)
        return nullptr;
    return new TAnswerGridAccessible(panel);
}

void tell_cursor_cell(TAnswerPanel* panel)
{
    // Nobody listens: no interface is made for nothing.
    if (!QAccessible::isActive())
        return;
    // If the factory was not installed, the query yields a different interface or none, and the
    // cast lets the call pass without effect.
    if (auto* grid = dynamic_cast<TAnswerGridAccessible*>(QAccessible::queryAccessibleInterface(panel)))
        grid->tell_cursor_cell();
}
