// Binders of the list kinds: combo box, list box and list view.
#include "forms/controls.h"
#include "qt/control_binder.h"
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

class ComboBoxBinder : public ControlBinder {
public:
    ComboBoxBinder(forms::ComboBox& combo, QWidget* parent, FormBinding& form)
        : ControlBinder(combo, new QComboBox(parent), form), combo_(combo), widget_(static_cast<QComboBox*>(widget())) {
        widget_->setEditable(combo.Style() != forms::ComboStyle::DropdownList);
        widget_->setInsertPolicy(QComboBox::NoInsert);
        QObject::connect(widget_, &QComboBox::activated, this, [this](int index) {
            if (!updating_) user("Click", [&] { combo_.userChoose(index); });
        });
        if (QLineEdit* edit = widget_->lineEdit())
            QObject::connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
                if (!updating_) user("Change", [&] { combo_.userEdit(fromQString(text)); });
            });
    }

protected:
    bool clickFromMouse() const override { return false; }
    QPalette::ColorRole backRole() const override { return QPalette::Base; }
    QPalette::ColorRole foreRole() const override { return QPalette::Text; }
    bool fillsBackground() const override { return false; }
    void sync(Property p) override {
        ControlBinder::sync(p);
        Updating guard(updating_);
        switch (p) {
            case Property::Items: {
                widget_->clear();
                for (int i = 0; i < combo_.ListCount(); ++i) widget_->addItem(toQString(combo_.List(i)));
                [[fallthrough]];
            }
            case Property::ListIndex:
            case Property::Text:
                widget_->setCurrentIndex(combo_.ListIndex());
                if (widget_->isEditable()) widget_->setEditText(toQString(combo_.Text()));
                break;
            default:
                break;
        }
    }

private:
    forms::ComboBox& combo_;
    QComboBox* widget_;
};

class ListBoxBinder : public ControlBinder {
public:
    ListBoxBinder(forms::ListBox& list, QWidget* parent, FormBinding& form)
        : ControlBinder(list, new QListWidget(parent), form),
          list_(list),
          widget_(static_cast<QListWidget*>(widget())) {
        QObject::connect(widget_, &QListWidget::currentRowChanged, this, [this](int row) {
            if (!updating_) user("Click", [&] { list_.userChoose(row); });
        });
    }

protected:
    bool clickFromMouse() const override { return false; }
    QPalette::ColorRole backRole() const override { return QPalette::Base; }
    QPalette::ColorRole foreRole() const override { return QPalette::Text; }
    bool fillsBackground() const override { return false; }
    void sync(Property p) override {
        ControlBinder::sync(p);
        Updating guard(updating_);
        if (p == Property::Items) {
            widget_->clear();
            for (int i = 0; i < list_.ListCount(); ++i) widget_->addItem(toQString(list_.List(i)));
        }
        if (p == Property::Items || p == Property::ListIndex) widget_->setCurrentRow(list_.ListIndex());
    }

private:
    forms::ListBox& list_;
    QListWidget* widget_;
};

Qt::Alignment columnAlignment(int alignment) {
    return alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
}

class ListViewBinder : public ControlBinder {
public:
    ListViewBinder(forms::ListView& view, QWidget* parent, FormBinding& form)
        : ControlBinder(view, new QTreeWidget(parent), form),
          view_(view),
          widget_(static_cast<QTreeWidget*>(widget())) {
        widget_->setRootIsDecorated(false);
        widget_->setUniformRowHeights(true);
        widget_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        QObject::connect(widget_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
            const int index = widget_->indexOfTopLevelItem(item) + 1;
            if (!updating_ && index > 0)
                user("ItemClick", [&] {
                    view_.userClickItem(index);
                    if (view_.Click) view_.Click();
                });
        });
        QObject::connect(widget_->header(), &QHeaderView::sectionClicked, this, [this](int section) {
            user("ColumnClick", [&] {
                if (view_.ColumnClick) view_.ColumnClick(view_.column(section + 1));
            });
        });
    }

protected:
    bool clickFromMouse() const override { return false; }
    QPalette::ColorRole backRole() const override { return QPalette::Base; }
    QPalette::ColorRole foreRole() const override { return QPalette::Text; }
    bool fillsBackground() const override { return false; }
    void sync(Property p) override {
        ControlBinder::sync(p);
        Updating guard(updating_);
        if (p == Property::Layout) {
            QStringList headers;
            for (int c = 1; c <= view_.columnCount(); ++c) headers << toQString(view_.column(c).Text());
            widget_->setColumnCount(static_cast<int>(headers.size()));
            widget_->setHeaderLabels(headers);
            widget_->setHeaderHidden(view_.HideColumnHeaders());
            for (int c = 1; c <= view_.columnCount(); ++c) {
                const auto& column = view_.column(c);
                if (column.Width() >= 0) widget_->setColumnWidth(c - 1, toPixels(column.Width()));
                widget_->headerItem()->setTextAlignment(c - 1, columnAlignment(column.Alignment()));
            }
        }
        if (p == Property::Layout || p == Property::Items) {
            widget_->clear();
            for (int i = 1; i <= view_.itemCount(); ++i) {
                const auto& item = view_.item(i);
                auto* row = new QTreeWidgetItem(widget_);
                row->setText(0, toQString(item.Text()));
                for (std::size_t s = 0; s < item.subItems().size(); ++s)
                    row->setText(static_cast<int>(s) + 1, toQString(item.subItems()[s]));
                for (int c = 1; c <= view_.columnCount(); ++c)
                    row->setTextAlignment(c - 1, columnAlignment(view_.column(c).Alignment()));
                row->setSelected(item.Selected());
            }
        }
    }

private:
    forms::ListView& view_;
    QTreeWidget* widget_;
};

}  // namespace

void addListBinders(BinderRegistry& registry) {
    registry.add<forms::ComboBox>(binderFor<ComboBoxBinder, forms::ComboBox>());
    registry.add<forms::ListBox>(binderFor<ListBoxBinder, forms::ListBox>());
    registry.add<forms::ListView>(binderFor<ListViewBinder, forms::ListView>());
}

}  // namespace facetrix::qt
