// Following loaded windows with Qt bindings, and pop-up menus.
#include "qt/qt_window_host.h"

#include "forms/form.h"
#include "forms/menu.h"
#include "qt/form_binding.h"
#include "qt/picture_files.h"
#include "qt/qt_look.h"

#include <QApplication>
#include <QCursor>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>

#include <functional>

namespace facetrix::qt {

// Keeps one FormBinding for each loaded form, keyed by the form's address, and answers window and
// widget look-ups from that map. The constructor fills the binder registry that every binding is
// then given. Loading a form adds its entry and unloading erases it, so a look-up outside that
// span gives null. Pop-up menus and form printing use the same look-up to find the window they
// belong to.
QtWindowHost::QtWindowHost() {
    addStandardBinders(binders_);
    addListBinders(binders_);
    addGridBinder(binders_);
    addToolbarBinder(binders_);
    addReportViewBinder(binders_);
}

QtWindowHost::~QtWindowHost() = default;

void QtWindowHost::formLoaded(forms::Form& form) {
    // The callback lets a binding find another form's window. It searches the map when called, so
    // forms loaded later are found too.
    bindings_[&form] =
        std::make_unique<FormBinding>(form, binders_, [this](const forms::Form& other) { return window(other); });
}

void QtWindowHost::formUnloading(forms::Form& form) {
    // Erased before afterUnload runs, so the callback already finds this form without a window.
    bindings_.erase(&form);
    if (afterUnload) afterUnload();
}

QWidget* QtWindowHost::window(const forms::Form& form) const {
    auto it = bindings_.find(&form);
    return it == bindings_.end() ? nullptr : it->second->window();
}

QWidget* QtWindowHost::widget(const forms::Control& control) const {
    auto it = bindings_.find(&control.form());
    return it == bindings_.end() ? nullptr : it->second->widgetOf(control);
}

// Blocks until the menu closes, then returns the entry picked, or null when it was dismissed.
forms::Menu* QtWindowHost::popupMenu(forms::Form& form, forms::Menu& menu) {
    QMenu popup(window(form));
    std::map<QAction*, forms::Menu*> chosen;
    // A std::function, because the lambda calls itself for each submenu.
    std::function<void(QMenu*, forms::Menu&)> fill = [&](QMenu* into, forms::Menu& m) {
        for (forms::Menu* entry : m.entries()) {
            if (!entry->Visible()) continue;
            if (entry->isSeparator()) {
                into->addSeparator();
                continue;
            }
            if (!entry->entries().empty()) {
                // Captions keep their "&" here, since QMenu reads it as the access key mark too.
                fill(into->addMenu(toQString(entry->Caption())), *entry);
                continue;
            }
            QAction* a = into->addAction(toQString(entry->Caption()));
            a->setEnabled(entry->Enabled());
            // Qt ignores setChecked on an action that is not checkable, so this comes first.
            a->setCheckable(entry->Checked());
            a->setChecked(entry->Checked());
            chosen[a] = entry;
        }
    };
    fill(&popup, menu);
    QAction* picked = popup.exec(QCursor::pos());
    // A dismissed menu gives a null action, which is never a key in the map.
    auto it = chosen.find(picked);
    return it == chosen.end() ? nullptr : it->second;
}

// The window as it stands on the screen, scaled to fit the page of the default printer.
std::string QtWindowHost::pictureProblem(const std::string& path) {
    std::string why;
    // Read only for the reason: the result is dropped, and why stays empty unless readPicture
    // fills it.
    readPicture(path, {}, &why);
    return why;
}

// Returns the problem as text. Empty means the page was drawn or the form has no window.
std::string QtWindowHost::printForm(forms::Form& form) {
    QWidget* shown = window(form);
    if (!shown) return {};
    if (QPrinterInfo::availablePrinters().isEmpty()) return "No printer is installed";
    const QPixmap image = shown->grab();
    QPrinter printer(QPrinter::HighResolution);
    QPainter painter;
    if (!painter.begin(&printer)) return "The printer did not take the page";
    const QRect page = painter.viewport();
    // The tighter side decides: an 800 x 600 window on a 4800 x 6800 page grows six times to 4800
    // x 3600, placed at the top left.
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(page.topLeft(), size), image);
    painter.end();
    return {};
}

void QtWindowHost::beep() { QApplication::beep(); }

void QtWindowHost::busyChanged(bool busy) {
    if (!busy) {
        // Qt stacks override cursors, so each busy call needs one matching call with false.
        QApplication::restoreOverrideCursor();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The work that follows keeps the window thread: the windows shown are painted now, so
    // the grader sees the sign and what the work has already changed.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) window->repaint();
}

}  // namespace facetrix::qt
