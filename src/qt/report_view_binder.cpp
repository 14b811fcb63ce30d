// The report display: the pages' picture in a scroll area.

#include "forms/picture.h"
#include "qt/control_binder.h"
#include "qt/qt_look.h"

#include <QLabel>
#include <QPixmap>
#include <QScrollArea>

namespace facetrix::qt {
namespace {

class ReportViewBinder : public ControlBinder {
public:
    ReportViewBinder(forms::ReportView& view, QWidget* parent, FormBinding& form)
        : ControlBinder(view, new QScrollArea(parent), form),
          view_(view),
          area_(static_cast<QScrollArea*>(widget())),
          pages_(new QLabel) {
        pages_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        area_->setWidget(pages_);
        area_->setWidgetResizable(false);
        area_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        area_->setFocusPolicy(Qt::ClickFocus);
        area_->setBackgroundRole(QPalette::Dark);
    }

protected:
    bool fillsBackground() const override { return false; }
    void sync(forms::Property p) override {
        ControlBinder::sync(p);
        if (p != forms::Property::Picture) return;
        const std::string& path = view_.Picture();
        pages_->setPixmap(path.empty() ? QPixmap() : QPixmap(toQString(path)));
        pages_->adjustSize();
    }

private:
    forms::ReportView& view_;
    QScrollArea* area_;
    QLabel* pages_;
};

}  // namespace

void addReportViewBinder(BinderRegistry& registry) {
    registry.add<forms::ReportView>(binderFor<ReportViewBinder, forms::ReportView>());
}

}  // namespace facetrix::qt
