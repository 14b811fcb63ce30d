// The report display: the pages' picture in a scroll area.

#include "forms/picture.h"
#include "qt/control_binder.h"
#include "qt/layout_scale.h"
#include "qt/qt_look.h"

#include <QLabel>
#include <QPixmap>
#include <QScrollArea>

#include <algorithm>

namespace facetrix::qt {
namespace {

constexpr int kTextMargin = 16, kLeastTextWidth = 240, kFrameRoom = 24;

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
        const std::string& path = view_.Picture();
        const bool text = path.empty() && !view_.Text().empty();
        if (p != forms::Property::Picture && p != forms::Property::Text && (p != forms::Property::Geometry || !text))
            return;
        if (!text) {
            pages_->setWordWrap(false);
            pages_->setMargin(0);
            pages_->setAutoFillBackground(false);
            pages_->setPixmap(path.empty() ? QPixmap() : QPixmap(toQString(path)));
            pages_->adjustSize();
            return;
        }
        // The text in the place of the pages: wrapped to the display's width, on a page's white.
        pages_->setText(toQString(view_.Text()));
        pages_->setWordWrap(true);
        pages_->setMargin(kTextMargin);
        pages_->setAutoFillBackground(true);
        pages_->setBackgroundRole(QPalette::Base);
        // The display's width less its frame and a scroll bar's room.
        const int width = std::max(toPixels(view_.Width()) - kFrameRoom, kLeastTextWidth);
        pages_->resize(width, pages_->heightForWidth(width));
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
