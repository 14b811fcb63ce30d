// Binders of the simple control kinds: text box, label, buttons, check and option
// buttons, frame, pictures, progress bar, up-down and the drawn shapes.
#include "forms/controls.h"
#include "qt/kind_binder.h"
#include "qt/layout_scale.h"
#include "qt/picture_files.h"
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

// Maps the control's alignment number to Qt flags: 1 is right, 2 is centred, and 0 or any other
// number falls to left. The result is always centred vertically, which suits a one-line box;
// LabelBinder cuts that half off and puts its own in place.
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

// Typing and caret moves go from the line edit to the control through userEdit and userSelect;
// property changes come back through sync. The handlers return while updating_ is set, so what
// sync writes into the widget is not reported as the user's doing.
class TextBoxBinder : public KindBinder<forms::TextBox, QLineEdit> {
public:
    TextBoxBinder(forms::TextBox& box, QWidget* parent, FormBinding& form)
        : KindBinder(box, parent, form,
                     {.backRole = QPalette::Base, .foreRole = QPalette::Text, .fillsBackground = false}) {
        // textEdited fires for the user's edits but not for setText. The caret goes along with the
        // text, so that the control learns both in one call.
        QObject::connect(widget_, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (!updating_) user("Change", [&] { control_.userEdit(fromQString(text), widget_->cursorPosition()); });
        });
        // Reports the selection as a start and a length. In "abcdef" with "cde" selected that is 2
        // and 3; with only the caret after "ab" it is 2 and 0. The caret's place has to stand in
        // for the start there, as selectionStart() gives -1 when nothing is selected.
        const auto selected = [this] {
            if (updating_) return;
            const bool any = widget_->hasSelectedText();
            user("selection", [&] {
                control_.userSelect(any ? widget_->selectionStart() : widget_->cursorPosition(),
                                    any ? static_cast<int>(widget_->selectedText().size()) : 0);
            });
        };
        // Both signals are needed: a caret that moves with nothing selected changes no selection
        // and is told by cursorPositionChanged alone. One action of the user can raise both, so
        // userSelect may get the same values twice.
        QObject::connect(widget_, &QLineEdit::selectionChanged, this, selected);
        QObject::connect(widget_, &QLineEdit::cursorPositionChanged, this, selected);
    }

protected:
    void sync(Property p) override {
        ControlBinder::sync(p);
        Updating guard(updating_);
        switch (p) {
            case Property::Text:
                // setText moves the caret to the end and drops the selection and the undo history,
                // so it is skipped when the widget already shows this text, as after the user's
                // own typing. When it does run, the caret must be put back, hence the fall into
                // the Selection case.
                if (widget_->text() != toQString(control_.Text())) widget_->setText(toQString(control_.Text()));
                [[fallthrough]];
            case Property::Selection:
                // A length of 0 means a bare caret, which setCursorPosition places while it clears
                // any selection left in the widget.
                if (control_.SelLength() > 0)
                    widget_->setSelection(control_.SelStart(), control_.SelLength());
                else
                    widget_->setCursorPosition(control_.SelStart());
                break;
            case Property::Locked:
                widget_->setReadOnly(control_.Locked());
                break;
            case Property::MaxLength:
                // A MaxLength of 0 or less stands for no limit of the control's own; 32767 is
                // QLineEdit's default. Qt cuts a text that is longer than a newly set limit.
                widget_->setMaxLength(control_.MaxLength() > 0 ? control_.MaxLength() : 32767);
                break;
            case Property::Alignment:
                widget_->setAlignment(textAlignment(control_.Alignment()));
                break;
            case Property::Style:
                // Only whether PasswordChar is empty counts here. The character itself is not
                // handed on: the masking character drawn is the one of the Qt style.
                widget_->setEchoMode(control_.PasswordChar().empty() ? QLineEdit::Normal : QLineEdit::Password);
                break;
            default:
                break;
        }
    }
};

// Shows a caption with its alignment, wrapping and border. Whether the background is painted is
// worked out from BackStyle each time it is asked, not fixed at construction as for the other
// binders here.
class LabelBinder : public KindBinder<forms::Label, QLabel> {
public:
    LabelBinder(forms::Label& label, QWidget* parent, FormBinding& form) : KindBinder(label, parent, form) {}

protected:
    // A transparent label (BackStyle 0) leaves its back colour unpainted.
    bool fillsBackground() const override { return control_.BackStyle() != 0; }
    void sync(Property p) override {
        ControlBinder::sync(p);
        switch (p) {
            case Property::Caption:
                widget_->setText(plainCaption(control_.Caption()));
                break;
            case Property::Alignment:
                // Keeps the horizontal half of the shared mapping and sets the text at the top:
                // alignment 2 becomes AlignHCenter with AlignTop. Word wrap has no case of its own
                // and is applied together with the alignment.
                widget_->setAlignment((textAlignment(control_.Alignment()) & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
                widget_->setWordWrap(control_.WordWrap());
                break;
            case Property::Style:
                widget_->setFrameStyle(control_.BorderStyle() == 1 ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
                // BackStyle can change while the form is shown, so the fill is set again with
                // every Style change.
                widget_->setAutoFillBackground(fillsBackground());
                break;
            default:
                break;
        }
    }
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
        // Setting the same colour again costs no repaint. For a new one update() only schedules
        // the painting, so several changes before the next paint event end in one drawing.
        if (colour == colour_) return;
        colour_ = colour;
        update();
    }
    const QColor& colour() const { return colour_; }

protected:
    // With a valid colour the style's bevel is left out: the face and border are drawn here, and
    // the style adds only the label, that is caption and icon. The order matters, as the fill
    // would cover a label drawn before it.
    void paintEvent(QPaintEvent* event) override {
        if (!colour_.isValid()) return QPushButton::paintEvent(event);
        QStylePainter painter(this);
        // darker(115) divides the colour's brightness by 1.15, so a value of 230 becomes 200 while
        // the button is held down.
        painter.fillRect(rect(), isDown() ? colour_.darker(115) : colour_);
        painter.setPen(Qt::gray);
        // A one-pixel outline reaches one pixel beyond its rectangle's width and height. For a
        // button of 80 by 24 the rectangle is therefore 79 by 23, which keeps the right and bottom
        // edges inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        QStyleOptionButton option;
        initStyleOption(&option);
        option.state &= ~QStyle::State_HasFocus;
        painter.drawControl(QStyle::CE_PushButtonLabel, option);
    }

private:
    // Invalid until setColour is given a colour, so a new button starts with the style's own look.
    QColor colour_;
};

class CommandButtonBinder : public KindBinder<forms::CommandButton, ColouredButton> {
public:
    CommandButtonBinder(forms::CommandButton& button, QWidget* parent, FormBinding& form)
        : KindBinder(button, parent, form,
                     {.clickFromMouse = false,
                      .backRole = QPalette::Button,
                      .foreRole = QPalette::ButtonText,
                      .fillsBackground = false}) {
        // Qt's clicked signal also comes from the keyboard, so a press of the space key takes the
        // same way to control_.click() as the mouse.
        QObject::connect(widget_, &QPushButton::clicked, this, [this] { user("Click", [this] { control_.click(); }); });
    }

protected:
    void sync(Property p) override {
        ControlBinder::sync(p);
        switch (p) {
            case Property::Caption:
                setButtonCaption(widget_, control_.Caption());
                break;
            case Property::BackColor:
                // A system colour is passed on as an invalid QColor, which brings back the style's
                // own button; any other colour makes the button flat in that colour.
                widget_->setColour(forms::isSystemColor(control_.BackColor())
                                       ? QColor()
                                       : toQColor(control_.BackColor(), widget_->palette()));
                break;
            case Property::Picture:
                widget_->setIcon(QIcon(readPicture(control_.Picture())));
                break;
            default:
                break;
        }
    }
};

// Shows a value of three states: 1 is checked, 2 is partly checked, and anything else is
// unchecked.
class CheckBoxBinder : public KindBinder<forms::CheckBox, QCheckBox> {
public:
    CheckBoxBinder(forms::CheckBox& box, QWidget* parent, FormBinding& form)
        : KindBinder(box, parent, form, {.clickFromMouse = false}) {
        // clicked is used rather than a state signal because it does not fire when sync sets the
        // state. By the time it arrives Qt has already toggled the box, so the value is written
        // back after the control has handled the click.
        QObject::connect(widget_, &QCheckBox::clicked, this, [this] {
            user("Click", [this] { control_.click(); });
            sync(Property::Value);  // the control decides the state, not Qt's own toggle
        });
    }

protected:
    void sync(Property p) override {
        ControlBinder::sync(p);
        Updating guard(updating_);
        switch (p) {
            case Property::Caption:
                setButtonCaption(widget_, control_.Caption());
                break;
            case Property::Value:
                // Setting the partly checked state turns Qt's tristate mode on. It has to be
                // turned off again for 0 and 1, or the user's next clicks would step through the
                // third state as well.
                widget_->setTristate(control_.Value() == 2);
                widget_->setCheckState(control_.Value() == 1   ? Qt::Checked
                                       : control_.Value() == 2 ? Qt::PartiallyChecked
                                                               : Qt::Unchecked);
                break;
            default:
                break;
        }
    }
};

class OptionButtonBinder : public KindBinder<forms::OptionButton, QRadioButton> {
public:
    OptionButtonBinder(forms::OptionButton& option, QWidget* parent, FormBinding& form)
        : KindBinder(option, parent, form, {.clickFromMouse = false}) {
        // Qt's own exclusion would uncheck sibling buttons without their controls knowing, and it
        // refuses to uncheck the chosen button of a group, so setChecked(false) in sync would have
        // no effect on it.
        widget_->setAutoExclusive(false);  // the forms keep one chosen per container
        QObject::connect(widget_, &QRadioButton::clicked, this, [this] {
            user("Click", [this] { control_.click(); });
            // Without Qt's exclusion a click on a chosen button toggles it off in the widget.
            // Writing the control's value back makes the button show what the control holds.
            sync(Property::Value);
        });
    }

protected:
    void sync(Property p) override {
        ControlBinder::sync(p);
        Updating guard(updating_);
        if (p == Property::Caption) setButtonCaption(widget_, control_.Caption());
        if (p == Property::Value) widget_->setChecked(control_.Value());
    }
};

class FrameBinder : public KindBinder<forms::Frame, QGroupBox> {
public:
    FrameBinder(forms::Frame& frame, QWidget* parent, FormBinding& form) : KindBinder(frame, parent, form) {}

protected:
    void sync(Property p) override {
        ControlBinder::sync(p);
        // The caption goes in with its ampersands, which QGroupBox reads as shortcut marks itself.
        if (p == Property::Caption) widget_->setTitle(toQString(control_.Caption()));
    }
};

// Picture box and image: a label that shows the picture, stretched for an image with Stretch.
template <typename PictureControl>
class PictureBinder : public KindBinder<PictureControl, QLabel> {
    using Base = KindBinder<PictureControl, QLabel>;
    using Base::control_;
    using Base::widget_;

public:
    // One template serves both kinds, and the differences are settled at compile time: a picture
    // box fills its background, can take the focus by a click and may have a sunken border, while
    // an image has none of these. The border is read once, here.
    PictureBinder(PictureControl& control, QWidget* parent, FormBinding& form)
        : Base(control, parent, form, {.fillsBackground = std::is_same_v<PictureControl, forms::PictureBox>}) {
        widget_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if constexpr (std::is_same_v<PictureControl, forms::PictureBox>) {
            widget_->setFocusPolicy(Qt::ClickFocus);
            if (control.BorderStyle() == 1) widget_->setFrameStyle(QFrame::Box | QFrame::Sunken);
        }
    }

protected:
    void sync(Property p) override {
        // The base runs first, so the widget's size below is read after the base has dealt with a
        // Geometry change.
        ControlBinder::sync(p);
        // A metafile stretched to its control is drawn at the control's size.
        bool stretched = false;
        if constexpr (std::is_same_v<PictureControl, forms::Image>) {
            stretched = control_.Stretch();
            if (p == Property::Style) widget_->setScaledContents(stretched);
        }
        // A stretched image is read again whenever its size or style changes: at 200 by 100 pixels
        // readPicture is asked for that size. Otherwise only a Picture change reads the file, with
        // an empty size; for a picture box stretched stays false throughout.
        if (p == Property::Picture || (stretched && (p == Property::Geometry || p == Property::Style)))
            widget_->setPixmap(readPicture(control_.Picture(), stretched ? widget_->size() : QSize()));
    }
};

class ProgressBarBinder : public KindBinder<forms::ProgressBar, QProgressBar> {
public:
    ProgressBarBinder(forms::ProgressBar& bar, QWidget* parent, FormBinding& form)
        : KindBinder(bar, parent, form, {.fillsBackground = false}) {
        widget_->setTextVisible(false);
    }

protected:
    void sync(Property p) override {
        ControlBinder::sync(p);
        if (p == Property::Range || p == Property::Value) {
            // Range and value are always set together, the range first, because QProgressBar
            // ignores a value outside its range. Going from 0..10 to 0..100 with a value of 50,
            // the value would be lost in the other order. The casts drop any fraction, and a range
            // of 0 to 0 makes Qt show its busy indicator.
            widget_->setRange(static_cast<int>(control_.Min()), static_cast<int>(control_.Max()));
            widget_->setValue(static_cast<int>(control_.Value()));
        }
    }
};

// Two arrow buttons, one above the other.
class UpDownBinder : public KindBinder<forms::UpDown, QWidget> {
public:
    UpDownBinder(forms::UpDown& spinner, QWidget* parent, FormBinding& form)
        : KindBinder(spinner, parent, form, {.clickFromMouse = false, .fillsBackground = false}) {
        auto* layout = new QVBoxLayout(widget_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        // The layout stacks from the top, so the up arrow has to be made first.
        for (bool up : {true, false}) {
            auto* arrow = new QToolButton(widget_);
            arrow->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
            // While an arrow is held down Qt repeats clicked, and each repeat is a further
            // userStep.
            arrow->setAutoRepeat(true);
            // A tool button keeps its preferred size by default; expanding lets the two share the
            // control's whole area.
            arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            layout->addWidget(arrow);
            QObject::connect(arrow, &QToolButton::clicked, this,
                             [this, up] { user(up ? "UpClick" : "DownClick", [&] { control_.userStep(up); }); });
        }
    }
};

// Keeps no copy of the shape's settings: each paint reads them from the control, so a change needs
// no more than a repaint. The widget holds a reference, so the control must outlive it.
class ShapeWidget : public QWidget {
public:
    ShapeWidget(forms::Shape& shape, QWidget* parent) : QWidget(parent), shape_(shape) {
        // Mouse events pass through to what lies beneath, so a drawn shape does not block the
        // form.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPalette& pal = palette();
        painter.setPen(QPen(toQColor(shape_.BorderColor(), pal), shape_.BorderWidth()));
        // FillStyle 0 fills with FillColor and goes before BackStyle 1, which fills with
        // BackColor. With neither, the painter keeps its default empty brush and the inside stays
        // see-through.
        if (shape_.FillStyle() == 0)
            painter.setBrush(toQColor(shape_.FillColor(), pal));
        else if (shape_.BackStyle() == 1)
            painter.setBrush(toQColor(shape_.BackColor(), pal));
        // With antialiasing a one-pixel line is sharp only when centred on half coordinates. A
        // widget of 100 by 40 gives a rectangle from 0.5, 0.5 that is 99 by 39.
        QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const int kind = shape_.kind();
        // The kinds with equal sides take the shorter side and are centred in the widget: from 99
        // by 39 the side is 39 and the left edge 50 - 19.5 = 30.5.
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

class ShapeBinder : public KindBinder<forms::Shape, ShapeWidget> {
public:
    ShapeBinder(forms::Shape& shape, QWidget* parent, FormBinding& form)
        : KindBinder(shape, parent, form, {.fillsBackground = false}) {}

protected:
    void sync(Property p) override {
        ControlBinder::sync(p);
        // Nothing is copied into the widget; the repaint fetches the current settings from the
        // control.
        if (p == Property::Style || p == Property::BackColor) widget_->update();
    }
};

// A line is drawn in a widget spanning its two ends.
class LineWidget : public QWidget {
public:
    LineWidget(forms::Line& line, QWidget* parent) : QWidget(parent), control_(line) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(toQColor(control_.BorderColor(), palette()), control_.BorderWidth()));
        // The ends are given in the parent's coordinates and the painter works in the widget's, so
        // the widget's position is taken off. A line from (10, 20) to (110, 20) in a widget placed
        // at (9, 19) is drawn from (1, 1) to (101, 1).
        const QPoint origin = pos();
        painter.drawLine(QPoint(toPixels(control_.X1()), toPixels(control_.Y1())) - origin,
                         QPoint(toPixels(control_.X2()), toPixels(control_.Y2())) - origin);
    }

private:
    forms::Line& control_;
};

class LineBinder : public KindBinder<forms::Line, LineWidget> {
public:
    LineBinder(forms::Line& line, QWidget* parent, FormBinding& form)
        : KindBinder(line, parent, form, {.fillsBackground = false}) {}

protected:
    void sync(Property p) override {
        // A line is placed by its two ends, so its geometry is worked out here and the base is not
        // called for it; every other property still goes through the base.
        if (p == Property::Geometry) {
            const int width = std::max(1, control_.BorderWidth());
            const QPoint a(toPixels(control_.X1()), toPixels(control_.Y1()));
            const QPoint b(toPixels(control_.X2()), toPixels(control_.Y2()));
            // The ends may come in any order, and normalized() turns a rectangle of negative size
            // the right way round. The margin of at least one pixel leaves room for the pen's
            // thickness, without which a level line would have a widget just one pixel high.
            widget_->setGeometry(QRect(a, b).normalized().adjusted(-width, -width, width, width));
            // setGeometry does nothing when the rectangle stays the same, and a mere move need not
            // repaint, so the drawing is asked for explicitly.
            widget_->update();
            return;
        }
        ControlBinder::sync(p);
        if (p == Property::Style) widget_->update();
    }
};

}  // namespace

// Ties each control kind of this file to its binder. PictureBinder is entered twice, once for each
// control type it is built for.
void addStandardBinders(BinderRegistry& registry) {
    registry.addBinder<TextBoxBinder>();
    registry.addBinder<LabelBinder>();
    registry.addBinder<CommandButtonBinder>();
    registry.addBinder<CheckBoxBinder>();
    registry.addBinder<OptionButtonBinder>();
    registry.addBinder<FrameBinder>();
    registry.addBinder<PictureBinder<forms::PictureBox>>();
    registry.addBinder<PictureBinder<forms::Image>>();
    registry.addBinder<ProgressBarBinder>();
    registry.addBinder<UpDownBinder>();
    registry.addBinder<ShapeBinder>();
    registry.addBinder<LineBinder>();
    // Timers and image lists have nothing to draw, so they are entered without a binder class.
    registry.addInvisible<forms::Timer>();
    registry.addInvisible<forms::ImageList>();
}

}  // namespace facetrix::qt
