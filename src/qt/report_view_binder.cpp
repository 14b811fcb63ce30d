// The report display: the pages' picture in a scroll area.

#include "forms/picture.h"
#include "qt/kind_binder.h"
#include "qt/layout_scale.h"
#include "qt/qt_look.h"

#include <QLabel>
#include <QPixmap>
#include <QScrollArea>

#include <algorithm>

namespace facetrix::qt {
namespace {

constexpr int kTextMargin = 16, kLeastTextWidth = 240, kFrameRoom = 24;

class ReportViewBinder : public KindBinder<forms::ReportView, QScrollArea> {
public:
    ReportViewBinder(forms::ReportView& view, QWidget* parent, FormBinding& form)
        : KindBinder(view, parent, form, {.fillsBackground = false}), pages_(new QLabel) {
        pages_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        widget_->setWidget(pages_);
        widget_->setWidgetResizable(false);
        widget_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        widget_->setFocusPolicy(Qt::ClickFocus);
        widget_->setBackgroundRole(QPalette::Dark);
    }

protected:
    void sync(forms::Property p) override {
        ControlBinder::sync(p);
        const std::string& path = control_.Picture();
        const bool text = path.empty() && !control_.Text().empty();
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
        pages_->setText(toQString(control_.Text()));
        pages_->setWordWrap(true);
        pages_->setMargin(kTextMargin);
        pages_->setAutoFillBackground(true);
        pages_->setBackgroundRole(QPalette::Base);
        // The display's width less its frame and a scroll bar's room.
        const int width = std::max(toPixels(control_.Width()) - kFrameRoom, kLeastTextWidth);
        pages_->resize(width, pages_->heightForWidth(width));
    }

private:
    QLabel* pages_;
};

}  // namespace

void addReportViewBinder(BinderRegistry& registry) { registry.addBinder<ReportViewBinder>(); }

}  // namespace facetrix::qt
