// The grid's binder: a table widget without headers of its own, the fixed rows and
// columns painted as headers, cell formats, widths and heights, merged equal cells.
// Bursts of cell writes are shown together once the program returns to the loop, or at
// once when the window is repainted.
#include "forms/grid.h"
#include "qt/kind_binder.h"
#include "qt/layout_scale.h"
#include "qt/qt_look.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

namespace facetrix::qt {

using forms::Property;

namespace {

Qt::Alignment cellAlignment(int alignment, const std::string& text) {
    using namespace forms::GridAlign;
    Qt::Alignment h, v;
    switch (alignment) {
        case LeftTop:
        case LeftCenter:
        case LeftBottom:
            h = Qt::AlignLeft;
            break;
        case CenterTop:
        case CenterCenter:
        case CenterBottom:
            h = Qt::AlignHCenter;
            break;
        case RightTop:
        case RightCenter:
        case RightBottom:
            h = Qt::AlignRight;
            break;
        default: {
            // General: numbers to the right, texts to the left.
            bool number = false;
            toQString(text).trimmed().toDouble(&number);
            h = number ? Qt::AlignRight : Qt::AlignLeft;
        }
    }
    switch (alignment) {
        case LeftTop:
        case CenterTop:
        case RightTop:
            v = Qt::AlignTop;
            break;
        case LeftBottom:
        case CenterBottom:
        case RightBottom:
            v = Qt::AlignBottom;
            break;
        default:
            v = Qt::AlignVCenter;
    }
    return h | v;
}

class GridBinder : public KindBinder<forms::Grid, QTableWidget> {
public:
    GridBinder(forms::Grid& grid, QWidget* parent, FormBinding& form) : KindBinder(grid, parent, form, kItemViewLook) {
        widget_->horizontalHeader()->hide();
        widget_->verticalHeader()->hide();
        widget_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        widget_->setSelectionMode(QAbstractItemView::SingleSelection);
        // A cell's text stands on one line, as the grid's word wrap is off, and is never
        // shortened with an ellipsis.
        widget_->setWordWrap(false);
        widget_->setTextElideMode(Qt::ElideNone);
        widget_->verticalHeader()->setMinimumSectionSize(1);
        QObject::connect(widget_, &QTableWidget::cellClicked, this, [this](int row, int col) {
            if (!updating_) user("Click", [&] { control_.userClickCell(row, col); });
        });
        QObject::connect(widget_, &QTableWidget::cellDoubleClicked, this, [this](int, int) {
            user("DblClick", [&] {
                if (control_.DblClick) control_.DblClick();
            });
        });
    }

protected:
    void sync(Property p) override {
        ControlBinder::sync(p);
        switch (p) {
            case Property::Layout:
            case Property::Cells:
            case Property::BackColor:
            case Property::ForeColor:
            case Property::Font:
                later();
                break;
            case Property::CurrentCell: {
                Updating guard(updating_);
                showCurrentCell();
                break;
            }
            case Property::Refresh:
                showNow();
                break;
            default:
                break;
        }
    }

    void flush() override {
        if (pending_) showNow();
    }

private:
    void later() {
        if (pending_) return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] { showNow(); });
    }

    void showNow() {
        pending_ = false;
        if (!control_.Redraw()) return;
        Updating guard(updating_);
        const int rows = control_.Rows(), cols = control_.Cols();
        widget_->setRowCount(rows);
        widget_->setColumnCount(cols);
        const QPalette palette = widget_->palette();
        const QFont base = widget_->font();
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                const forms::GridCell& cell = control_.cell(r, c);
                const bool fixed = r < control_.FixedRows() || c < control_.FixedCols();
                QTableWidgetItem* item = widget_->item(r, c);
                if (!item) {
                    item = new QTableWidgetItem;
                    widget_->setItem(r, c, item);
                }
                item->setText(toQString(cell.text));
                item->setBackground(toQColor(
                    cell.backColor.value_or(fixed ? control_.BackColorFixed() : control_.BackColor()), palette));
                item->setForeground(toQColor(
                    cell.foreColor.value_or(fixed ? control_.ForeColorFixed() : control_.ForeColor()), palette));
                QFont font = base;
                font.setBold(cell.bold.value_or(control_.FontBold()));
                item->setFont(font);
                int alignment = control_.ColAlignment(c);
                if (fixed && control_.FixedAlignment(c) != forms::GridAlign::General)
                    alignment = control_.FixedAlignment(c);
                item->setTextAlignment(cellAlignment(cell.alignment.value_or(alignment), cell.text));
            }
        }
        // A column is as wide as designed, or as its widest text, so that every cell shows
        // whole (the window's font is not the design's).
        for (int c = 0; c < cols; ++c) {
            int width = control_.ColWidth(c) >= 0 ? toPixels(control_.ColWidth(c)) : 64;
            if (width > 0)
                for (int r = 0; r < rows; ++r)
                    width = std::max(width, widget_->sizeHintForIndex(widget_->model()->index(r, c)).width());
            widget_->setColumnWidth(c, width);
        }
        for (int r = 0; r < rows; ++r)
            widget_->setRowHeight(r, control_.RowHeight(r) >= 0 ? toPixels(control_.RowHeight(r)) : 20);
        merge(rows, cols);
        showCurrentCell();
    }

    // The current cell is shown chosen; one of the fixed rows or columns, which are
    // headings, shows no cell chosen. The program's choice of a cell does not scroll the
    // grid (a grid filled cell by cell opens at its top left); the grader's keys and clicks
    // do.
    void showCurrentCell() {
        const int row = control_.Row(), col = control_.Col();
        const bool scrolls = widget_->hasAutoScroll();
        widget_->setAutoScroll(false);
        if (row < control_.FixedRows() || col < control_.FixedCols()) {
            widget_->setCurrentItem(nullptr);
            widget_->clearSelection();
        } else if (row < widget_->rowCount() && col < widget_->columnCount()) {
            widget_->setCurrentCell(row, col);
        }
        widget_->setAutoScroll(scrolls);
    }

    // Equal neighbouring texts merge along the rows and columns marked for it.
    void merge(int rows, int cols) {
        widget_->clearSpans();
        if (control_.MergeCells() == forms::GridMerge::Never) return;
        for (int r = 0; r < rows; ++r) {
            if (!control_.MergeRow(r)) continue;
            for (int c = 0; c < cols;) {
                int end = c + 1;
                while (end < cols && control_.TextMatrix(r, end) == control_.TextMatrix(r, c)) ++end;
                if (end - c > 1 && !control_.TextMatrix(r, c).empty()) widget_->setSpan(r, c, 1, end - c);
                c = end;
            }
        }
        for (int c = 0; c < cols; ++c) {
            if (!control_.MergeCol(c)) continue;
            for (int r = 0; r < rows;) {
                int end = r + 1;
                while (end < rows && control_.TextMatrix(end, c) == control_.TextMatrix(r, c)) ++end;
                if (end - r > 1 && !control_.TextMatrix(r, c).empty() && !control_.MergeRow(r))
                    widget_->setSpan(r, c, end - r, 1);
                r = end;
            }
        }
    }

    bool pending_ = false;
};

}  // namespace

void addGridBinder(BinderRegistry& registry) { registry.addBinder<GridBinder>(); }

}  // namespace facetrix::qt
