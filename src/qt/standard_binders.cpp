// Binders of the simple control kinds: text box, label, buttons, check and option
// buttons, frame, pictures, progress bar, up-down and the drawn shapes.
#include "forms/controls.h"
#include "qt/control_binder.h"
#include "qt/layout_scale.h"
#include "qt/qt_look.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace facetrix::qt {

using forms::Property;

namespace {

Qt::Alignment textAlignment(int alignment) {
    switch (alignment) {
        case 1:
            return Qt::AlignRight | Qt::AlignVCenter;
        case 2:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        default:
            return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

QPixmap picture(const std::string& path) { return path.empty() ? QPixmap() : QPixmap(toQString(path)); }

class TextBoxBinder : public ControlBinder {
public:
    TextBoxBinder(forms::TextBox& box, QWidget* parent, FormBinding& form)
        : ControlBinder(box, new QLineEdit(parent), form), box_(box), edit_(static_cast<QLineEdit*>(widget())) {
        QObject::connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (!updating_) user("Change", [&] { box_.userEdit(fromQString(text), edit_->cursorPosition()); });
        });
        const auto selected = [this] {
            if (updating_) return;
            const bool any = edit_->hasSelectedText();
            user("selection", [&] {
                box_.userSelect(any ? edit_->selectionStart() : edit_->cursorPosition(),
                                any ? static_cast<int>(edit_->selectedText().size()) : 0);
            });
        };
        QObject::connect(edit_, &QLineEdit::selectionChanged, this, selected);
        QObject::connect(edit_, &QLineEdit::cursorPositionChanged, this, selected);
    }

protected:
    bool clickFromMouse() const override { return true; }
    QPalette::ColorRole backRole() const override { return QPalette::Base; }
    QPalette::ColorRole foreRole() const override { return QPalette::Text; }
    bool fillsBackground() const override { return false; }
    void sync(Property p) override {
        ControlBinder::sync(p);
        Updating guard(updating_);
        switch (p) {
            case Property::Text:
                if (edit_->text() != toQString(box_.Text())) edit_->setText(toQString(box_.Text()));
                [[fallthrough]];
            case Property::Selection:
                if (box_.SelLength() > 0)
                    edit_->setSelection(box_.SelStart(), box_.SelLength());
                else
                    edit_->setCursorPosition(box_.SelStart());
                break;
            case Property::Locked:
                edit_->setReadOnly(box_.Locked());
                break;
            case Property::MaxLength:
                edit_->setMaxLength(box_.MaxLength() > 0 ? box_.MaxLength() : 32767);
                break;
            case Property::Alignment:
                edit_->setAlignment(textAlignment(box_.Alignment()));
                break;
            case Property::Style:
                edit_->setEchoMode(box_.PasswordChar().empty() ? QLineEdit::Normal : QLineEdit::Password);
                break;
            default:
                break;
        }
    }

private:
    forms::TextBox& box_;
    QLineEdit* edit_;
};

class LabelBinder : public ControlBinder {
public:
    LabelBinder(forms::Label& label, QWidget* parent, FormBinding& form)
        : ControlBinder(label, new QLabel(parent), form), label_(label), widget_(static_cast<QLabel*>(widget())) {}

protected:
    bool fillsBackground() const override { return label_.BackStyle() != 0; }
    void sync(Property p) override {
        ControlBinder::sync(p);
        switch (p) {
            case Property::Caption:
                widget_->setText(plainCaption(label_.Caption()));
                break;
            case Property::Alignment:
                widget_->setAlignment((textAlignment(label_.Alignment()) & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
                widget_->setWordWrap(label_.WordWrap());
                break;
            case Property::Style:
                widget_->setFrameStyle(label_.BorderStyle() == 1 ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
                widget_->setAutoFillBackground(fillsBackground());
                break;
            default:
                break;
        }
    }

private:
    forms::Label& label_;
    QLabel* widget_;
};

// A push button that a colour given to it draws flat in that colour with a thin grey
// border, so that the colour shows on every style. The colour is painted, not put in a
// style sheet: a button that blinks changes it every second, and a style sheet is parsed
// and the button restyled at each change.
class ColouredButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    // An invalid colour: the style's own button.
    void setColour(const QColor& colour) {
        if (colour == colour_) return;
        colour_ = colour;
        update();
    }
    const QColor& colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!colour_.isValid()) return QPushButton::paintEvent(event);
        QStylePainter painter(this);
        painter.fillRect(rect(), isDown() ? colour_.darker(115) : colour_);
        painter.setPen(Qt::gray);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        QStyleOptionButton option;
        initStyleOption(&option);
        option.state &= ~QStyle::State_HasFocus;
        painter.drawControl(QStyle::CE_PushButtonLabel, option);
    }

private:
    QColor colour_;
};

class CommandButtonBinder : public ControlBinder {
public:
    CommandButtonBinder(forms::CommandButton& button, QWidget* parent, FormBinding& form)
        : ControlBinder(button, new ColouredButton(parent), form),
          button_(button),
          widget_(static_cast<ColouredButton*>(widget())) {
        QObject::connect(widget_, &QPushButton::clicked, this, [this] { user("Click", [this] { button_.click(); }); });
    }

protected:
    bool clickFromMouse() const override { return false; }
    QPalette::ColorRole backRole() const override { return QPalette::Button; }
    QPalette::ColorRole foreRole() const override { return QPalette::ButtonText; }
    bool fillsBackground() const override { return false; }
    void sync(Property p) override {
        ControlBinder::sync(p);
        switch (p) {
            case Property::Caption:
                widget_->setText(toQString(button_.Caption()));
                break;
            case Property::BackColor:
                widget_->setColour(forms::isSystemColor(button_.BackColor())
                                       ? QColor()
                                       : toQColor(button_.BackColor(), widget_->palette()));
                break;
            case Property::Picture:
                widget_->setIcon(QIcon(picture(button_.Picture())));
                break;
            default:
                break;
        }
    }

private:
    forms::CommandButton& button_;
    ColouredButton* widget_;
};

class CheckBoxBinder : public ControlBinder {
public:
    CheckBoxBinder(forms::CheckBox& box, QWidget* parent, FormBinding& form)
        : ControlBinder(box, new QCheckBox(parent), form), box_(box), widget_(static_cast<QCheckBox*>(widget())) {
        QObject::connect(widget_, &QCheckBox::clicked, this, [this] {
            user("Click", [this] { box_.click(); });
            sync(Property::Value);  // the control decides the state, not Qt's own toggle
        });
    }

protected:
    bool clickFromMouse() const override { return false; }
    void sync(Property p) override {
        ControlBinder::sync(p);
        Updating guard(updating_);
        switch (p) {
            case Property::Caption:
                widget_->setText(toQString(box_.Caption()));
                break;
            case Property::Value:
                widget_->setTristate(box_.Value() == 2);
                widget_->setCheckState(box_.Value() == 1   ? Qt::Checked
                                       : box_.Value() == 2 ? Qt::PartiallyChecked
                                                           : Qt::Unchecked);
                break;
            default:
                break;
        }
    }

private:
    forms::CheckBox& box_;
    QCheckBox* widget_;
};

class OptionButtonBinder : public ControlBinder {
public:
    OptionButtonBinder(forms::OptionButton& option, QWidget* parent, FormBinding& form)
        : ControlBinder(option, new QRadioButton(parent), form),
          option_(option),
          widget_(static_cast<QRadioButton*>(widget())) {
        widget_->setAutoExclusive(false);  // the forms keep one chosen per container
        QObject::connect(widget_, &QRadioButton::clicked, this, [this] {
            user("Click", [this] { option_.click(); });
            sync(Property::Value);
        });
    }

protected:
    bool clickFromMouse() const override { return false; }
    void sync(Property p) override {
        ControlBinder::sync(p);
        Updating guard(updating_);
        if (p == Property::Caption) widget_->setText(toQString(option_.Caption()));
        if (p == Property::Value) widget_->setChecked(option_.Value());
    }

private:
    forms::OptionButton& option_;
    QRadioButton* widget_;
};

class FrameBinder : public ControlBinder {
public:
    FrameBinder(forms::Frame& frame, QWidget* parent, FormBinding& form)
        : ControlBinder(frame, new QGroupBox(parent), form),
          frame_(frame),
          widget_(static_cast<QGroupBox*>(widget())) {}

protected:
    void sync(Property p) override {
        ControlBinder::sync(p);
        if (p == Property::Caption) widget_->setTitle(toQString(frame_.Caption()));
    }

private:
    forms::Frame& frame_;
    QGroupBox* widget_;
};

// Picture box and image: a label that shows the picture, stretched for an image with Stretch.
template <typename PictureControl>
class PictureBinder : public ControlBinder {
public:
    PictureBinder(PictureControl& control, QWidget* parent, FormBinding& form)
        : ControlBinder(control, new QLabel(parent), form), control_(control), widget_(static_cast<QLabel*>(widget())) {
        widget_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if constexpr (std::is_same_v<PictureControl, forms::PictureBox>) {
            widget_->setFocusPolicy(Qt::ClickFocus);
            if (control.BorderStyle() == 1) widget_->setFrameStyle(QFrame::Box | QFrame::Sunken);
        }
    }

protected:
    bool fillsBackground() const override { return std::is_same_v<PictureControl, forms::PictureBox>; }
    void sync(Property p) override {
        ControlBinder::sync(p);
        if (p == Property::Picture) widget_->setPixmap(picture(control_.Picture()));
        if constexpr (std::is_same_v<PictureControl, forms::Image>)
            if (p == Property::Style) widget_->setScaledContents(control_.Stretch());
    }

private:
    PictureControl& control_;
    QLabel* widget_;
};

class ProgressBarBinder : public ControlBinder {
public:
    ProgressBarBinder(forms::ProgressBar& bar, QWidget* parent, FormBinding& form)
        : ControlBinder(bar, new QProgressBar(parent), form), bar_(bar), widget_(static_cast<QProgressBar*>(widget())) {
        widget_->setTextVisible(false);
    }

protected:
    bool fillsBackground() const override { return false; }
    void sync(Property p) override {
        ControlBinder::sync(p);
        if (p == Property::Range || p == Property::Value) {
            widget_->setRange(static_cast<int>(bar_.Min()), static_cast<int>(bar_.Max()));
            widget_->setValue(static_cast<int>(bar_.Value()));
        }
    }

private:
    forms::ProgressBar& bar_;
    QProgressBar* widget_;
};

// Two arrow buttons, one above the other.
class UpDownBinder : public ControlBinder {
public:
    UpDownBinder(forms::UpDown& spinner, QWidget* parent, FormBinding& form)
        : ControlBinder(spinner, new QWidget(parent), form), spinner_(spinner) {
        auto* layout = new QVBoxLayout(widget());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (bool up : {true, false}) {
            auto* arrow = new QToolButton(widget());
            arrow->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
            arrow->setAutoRepeat(true);
            arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            layout->addWidget(arrow);
            QObject::connect(arrow, &QToolButton::clicked, this,
                             [this, up] { user(up ? "UpClick" : "DownClick", [&] { spinner_.userStep(up); }); });
        }
    }

protected:
    bool clickFromMouse() const override { return false; }
    bool fillsBackground() const override { return false; }

private:
    forms::UpDown& spinner_;
};

class ShapeWidget : public QWidget {
public:
    ShapeWidget(forms::Shape& shape, QWidget* parent) : QWidget(parent), shape_(shape) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPalette& pal = palette();
        painter.setPen(QPen(toQColor(shape_.BorderColor(), pal), shape_.BorderWidth()));
        if (shape_.FillStyle() == 0)
            painter.setBrush(toQColor(shape_.FillColor(), pal));
        else if (shape_.BackStyle() == 1)
            painter.setBrush(toQColor(shape_.BackColor(), pal));
        QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const int kind = shape_.kind();
        if (kind == forms::ShapeKind::Square || kind == forms::ShapeKind::Circle ||
            kind == forms::ShapeKind::RoundedSquare) {
            const double side = std::min(r.width(), r.height());
            r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        }
        if (kind == forms::ShapeKind::Oval || kind == forms::ShapeKind::Circle)
            painter.drawEllipse(r);
        else if (kind == forms::ShapeKind::RoundedRectangle || kind == forms::ShapeKind::RoundedSquare)
            painter.drawRoundedRect(r, 8, 8);
        else
            painter.drawRect(r);
    }

private:
    forms::Shape& shape_;
};

class ShapeBinder : public ControlBinder {
public:
    ShapeBinder(forms::Shape& shape, QWidget* parent, FormBinding& form)
        : ControlBinder(shape, new ShapeWidget(shape, parent), form) {}

protected:
    bool fillsBackground() const override { return false; }
    void sync(Property p) override {
        ControlBinder::sync(p);
        if (p == Property::Style || p == Property::BackColor) widget()->update();
    }
};

// A line is drawn in a widget spanning its two ends.
class LineWidget : public QWidget {
public:
    LineWidget(forms::Line& line, QWidget* parent) : QWidget(parent), line_(line) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(toQColor(line_.BorderColor(), palette()), line_.BorderWidth()));
        const QPoint origin = pos();
        painter.drawLine(QPoint(toPixels(line_.X1()), toPixels(line_.Y1())) - origin,
                         QPoint(toPixels(line_.X2()), toPixels(line_.Y2())) - origin);
    }

private:
    forms::Line& line_;
};

class LineBinder : public ControlBinder {
public:
    LineBinder(forms::Line& line, QWidget* parent, FormBinding& form)
        : ControlBinder(line, new LineWidget(line, parent), form), line_(line) {}

protected:
    bool fillsBackground() const override { return false; }
    void sync(Property p) override {
        if (p == Property::Geometry) {
            const int width = std::max(1, line_.BorderWidth());
            const QPoint a(toPixels(line_.X1()), toPixels(line_.Y1()));
            const QPoint b(toPixels(line_.X2()), toPixels(line_.Y2()));
            widget()->setGeometry(QRect(a, b).normalized().adjusted(-width, -width, width, width));
            widget()->update();
            return;
        }
        ControlBinder::sync(p);
        if (p == Property::Style) widget()->update();
    }

private:
    forms::Line& line_;
};

}  // namespace

void addStandardBinders(BinderRegistry& registry) {
    registry.add<forms::TextBox>(binderFor<TextBoxBinder, forms::TextBox>());
    registry.add<forms::Label>(binderFor<LabelBinder, forms::Label>());
    registry.add<forms::CommandButton>(binderFor<CommandButtonBinder, forms::CommandButton>());
    registry.add<forms::CheckBox>(binderFor<CheckBoxBinder, forms::CheckBox>());
    registry.add<forms::OptionButton>(binderFor<OptionButtonBinder, forms::OptionButton>());
    registry.add<forms::Frame>(binderFor<FrameBinder, forms::Frame>());
    registry.add<forms::PictureBox>(binderFor<PictureBinder<forms::PictureBox>, forms::PictureBox>());
    registry.add<forms::Image>(binderFor<PictureBinder<forms::Image>, forms::Image>());
    registry.add<forms::ProgressBar>(binderFor<ProgressBarBinder, forms::ProgressBar>());
    registry.add<forms::UpDown>(binderFor<UpDownBinder, forms::UpDown>());
    registry.add<forms::Shape>(binderFor<ShapeBinder, forms::Shape>());
    registry.add<forms::Line>(binderFor<LineBinder, forms::Line>());
    registry.addInvisible<forms::Timer>();
    registry.addInvisible<forms::ImageList>();
}

}  // namespace facetrix::qt
