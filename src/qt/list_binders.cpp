// Binders of the list kinds: combo box, list box and list view.
#include "forms/controls.h"
#include "qt/kind_binder.h"
#include "qt/layout_scale.h"
#include "qt/qt_look.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

namespace facetrix::qt {

using forms::Property;

namespace {

// The control holds the truth: sync() copies it into the widget, and the widget's signals hand the
// user's choices and typing back. While sync() runs, updating_ is set, so the widget's own changes
// are not taken for the user's.
class ComboBoxBinder : public KindBinder<forms::ComboBox, QComboBox> {
public:
    ComboBoxBinder(forms::ComboBox& combo, QWidget* parent, FormBinding& form)
        : KindBinder(combo, parent, form, kItemViewLook) {
        // Must come before lineEdit() is asked for below, which is null unless the box is
        // editable.
        widget_->setEditable(combo.Style() != forms::ComboStyle::DropdownList);
        // Without this, Enter in the edit field would add the typed text as an item the control's
        // list does not have.
        widget_->setInsertPolicy(QComboBox::NoInsert);
        QObject::connect(widget_, &QComboBox::activated, this, [this](int index) {
            if (!updating_) user("Click", [&] { control_.userChoose(index); });
        });
        if (QLineEdit* edit = widget_->lineEdit())
            QObject::connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
                if (!updating_) user("Change", [&] { control_.userEdit(fromQString(text)); });
            });
    }

protected:
    // The guard comes after the base class's part and covers the widget changes made here.
    void sync(Property p) override {
        ControlBinder::sync(p);
        Updating guard(updating_);
        switch (p) {
            case Property::Items: {
                // Clearing also loses the current index and the edit text, so this case falls
                // through to set both again.
                widget_->clear();
                for (int i = 0; i < control_.ListCount(); ++i) widget_->addItem(toQString(control_.List(i)));
                [[fallthrough]];
            }
            case Property::ListIndex:
            case Property::Text:
                // Choosing an index puts that item's text in the edit field, so the control's own
                // text has to be written afterwards, or typed text that matches no item would be
                // lost.
                widget_->setCurrentIndex(control_.ListIndex());
                if (widget_->isEditable()) widget_->setEditText(toQString(control_.Text()));
                break;
            default:
                break;
        }
    }
};

class ListBoxBinder : public KindBinder<forms::ListBox, QListWidget> {
public:
    ListBoxBinder(forms::ListBox& list, QWidget* parent, FormBinding& form)
        : KindBinder(list, parent, form, kItemViewLook) {
        // This signal also fires when code clears the list or sets the row, so the updating_ check
        // is what keeps a sync from raising Click.
        QObject::connect(widget_, &QListWidget::currentRowChanged, this, [this](int row) {
            if (!updating_) user("Click", [&] { control_.userChoose(row); });
        });
    }

protected:
    void sync(Property p) override {
        ControlBinder::sync(p);
        Updating guard(updating_);
        if (p == Property::Items) {
            widget_->clear();
            for (int i = 0; i < control_.ListCount(); ++i) widget_->addItem(toQString(control_.List(i)));
        }
        // Refilling the list drops the current row, so a change of items restores it too.
        if (p == Property::Items || p == Property::ListIndex) widget_->setCurrentRow(control_.ListIndex());
    }
};

// 1 is right and 2 is centred; any other number falls back to left.
Qt::Alignment columnAlignment(int alignment) {
    return alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
}

// Columns and items are counted from 1 in the control and from 0 in the widget, so indexes shift
// by one wherever the two meet.
class ListViewBinder : public KindBinder<forms::ListView, QTreeWidget> {
public:
    ListViewBinder(forms::ListView& view, QWidget* parent, FormBinding& form)
        : KindBinder(view, parent, form, kItemViewLook) {
        widget_->setRootIsDecorated(false);
        widget_->setUniformRowHeights(true);
        widget_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        QObject::connect(widget_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
            // An item that is not at the top level gives -1 + 1 = 0, which the check below turns
            // away; the first row gives 1.
            const int index = widget_->indexOfTopLevelItem(item) + 1;
            if (!updating_ && index > 0)
                user("ItemClick", [&] {
                    // The control learns of the clicked item first, so a Click handler already
                    // sees it.
                    control_.userClickItem(index);
                    if (control_.Click) control_.Click();
                });
        });
        QObject::connect(widget_->header(), &QHeaderView::sectionClicked, this, [this](int section) {
            user("ColumnClick", [&] {
                if (control_.ColumnClick) control_.ColumnClick(control_.column(section + 1));
            });
        });
    }

protected:
    void sync(Property p) override {
        ControlBinder::sync(p);
        Updating guard(updating_);
        if (p == Property::Layout) {
            QStringList headers;
            for (int c = 1; c <= control_.columnCount(); ++c) headers << toQString(control_.column(c).Text());
            // Setting labels can add columns but does not remove them, so the count is set
            // explicitly for a layout that has become shorter.
            widget_->setColumnCount(static_cast<int>(headers.size()));
            widget_->setHeaderLabels(headers);
            widget_->setHeaderHidden(control_.HideColumnHeaders());
            for (int c = 1; c <= control_.columnCount(); ++c) {
                const auto& column = control_.column(c);
                // A negative width leaves the column as wide as the widget has it.
                if (column.Width() >= 0) widget_->setColumnWidth(c - 1, toPixels(column.Width()));
                widget_->headerItem()->setTextAlignment(c - 1, columnAlignment(column.Alignment()));
            }
        }
        // Alignment is stored in each row's cells, so a change of layout rebuilds the rows as
        // well.
        if (p == Property::Layout || p == Property::Items) {
            widget_->clear();
            for (int i = 1; i <= control_.itemCount(); ++i) {
                const auto& item = control_.item(i);
                auto* row = new QTreeWidgetItem(widget_);
                row->setText(0, toQString(item.Text()));
                // Cell 0 holds the item's own text, so subitem 0 goes into cell 1.
                for (std::size_t s = 0; s < item.subItems().size(); ++s)
                    row->setText(static_cast<int>(s) + 1, toQString(item.subItems()[s]));
                for (int c = 1; c <= control_.columnCount(); ++c)
                    row->setTextAlignment(c - 1, columnAlignment(control_.column(c).Alignment()));
                // Selection takes effect because the row already belongs to the widget through its
                // constructor.
                row->setSelected(item.Selected());
            }
        }
    }
};

}  // namespace

void addListBinders(BinderRegistry& registry) {
    registry.addBinder<ComboBoxBinder>();
    registry.addBinder<ListBoxBinder>();
    registry.addBinder<ListViewBinder>();
}

}  // namespace facetrix::qt
