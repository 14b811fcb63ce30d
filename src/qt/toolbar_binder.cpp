// The tool bar's binder: one tool button per button (separators as gaps, drop-down
// buttons with their menu when it has entries), pictures from the tool bar's image list. Changes of the
// buttons are shown once the program returns to the loop; a change of a button's state only
// (enabled, pressed, tool tip) is made on its tool button, the bar kept as it is.
#include "forms/picture.h"
#include "forms/toolbar.h"
#include "qt/kind_binder.h"
#include "qt/qt_look.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <string>
#include <utility>
#include <vector>

namespace facetrix::qt {

using forms::Property;

namespace {

class ToolbarBinder : public KindBinder<forms::Toolbar, QToolBar> {
public:
    ToolbarBinder(forms::Toolbar& bar, QWidget* parent, FormBinding& form)
        : KindBinder(bar, parent, form, {.clickFromMouse = false, .fillsBackground = false}) {
        widget_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        widget_->setIconSize(QSize(24, 24));
    }

protected:
    void sync(Property p) override {
        ControlBinder::sync(p);
        // Later: the change may come from a click whose action is still running.
        if (p == Property::Buttons && !pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] { flush(); });
        }
    }
    void flush() override {
        if (!pending_) return;
        pending_ = false;
        if (layout() == built_)
            updateStates();
        else
            rebuild();
    }

private:
    static bool checkable(const forms::ToolbarButton& b) {
        return b.Style() == forms::ToolbarButtonStyle::Check || b.Style() == forms::ToolbarButtonStyle::ButtonGroup;
    }

    // What the bar's tool buttons are made of: per button its visibility, style, caption,
    // picture and menu entries.
    struct Shape {
        bool visible;
        int style, image;
        std::string caption;
        std::vector<std::string> menus;
        bool operator==(const Shape&) const = default;
    };
    std::vector<Shape> layout() const {
        std::vector<Shape> shapes;
        for (int i = 1; i <= control_.ButtonCount(); ++i) {
            const forms::ToolbarButton& b = control_.Buttons(i);
            shapes.push_back({b.Visible(), b.Style(), b.Image(), b.Caption(), b.ButtonMenus()});
        }
        return shapes;
    }

    void updateStates() {
        for (const auto& [i, action] : actions_) {
            const forms::ToolbarButton& b = control_.Buttons(i);
            action->setToolTip(toQString(b.ToolTipText()));
            action->setEnabled(b.Enabled());
            if (checkable(b)) action->setChecked(b.Value() != 0);
        }
    }

    void rebuild() {
        built_ = layout();
        actions_.clear();
        widget_->clear();
        for (int i = 1; i <= control_.ButtonCount(); ++i) {
            const forms::ToolbarButton& b = control_.Buttons(i);
            if (!b.Visible()) continue;
            if (b.Style() == forms::ToolbarButtonStyle::Separator ||
                b.Style() == forms::ToolbarButtonStyle::Placeholder) {
                widget_->addSeparator();
                continue;
            }
            QAction* action = widget_->addAction(toQString(b.Caption()));
            actions_.emplace_back(i, action);
            action->setCheckable(checkable(b));
            if (control_.imageList() && b.Image() > 0 && b.Image() <= control_.imageList()->Count())
                action->setIcon(QIcon(toQString(control_.imageList()->Picture(b.Image()))));
            QObject::connect(action, &QAction::triggered, this,
                             [this, i] { user("ButtonClick", [&] { control_.userClick(i); }); });
            // A drop-down button shows its arrow only when its list has entries to choose.
            if (b.Style() == forms::ToolbarButtonStyle::Dropdown && !b.ButtonMenus().empty()) {
                auto* menu = new QMenu(widget_);
                for (std::size_t m = 0; m < b.ButtonMenus().size(); ++m) {
                    QAction* entry = menu->addAction(toQString(b.ButtonMenus()[m]));
                    const int index = static_cast<int>(m) + 1;
                    QObject::connect(entry, &QAction::triggered, this, [this, i, index] {
                        user("ButtonMenuClick", [&] { control_.userMenuClick(i, index); });
                    });
                }
                action->setMenu(menu);
                if (auto* button = qobject_cast<QToolButton*>(widget_->widgetForAction(action)))
                    button->setPopupMode(QToolButton::MenuButtonPopup);
            }
        }
        updateStates();
    }

    bool pending_ = false;
    std::vector<Shape> built_;
    std::vector<std::pair<int, QAction*>> actions_;  // button number, its action
};

}  // namespace

void addToolbarBinder(BinderRegistry& registry) { registry.addBinder<ToolbarBinder>(); }

}  // namespace facetrix::qt
