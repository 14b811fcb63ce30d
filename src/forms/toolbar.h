// The tool bar: buttons numbered from 1 and found by key, each with caption, tool tip,
// style (push, check, separator, drop-down...), picture index and enabled state; a
// click runs ButtonClick with the button.
#pragma once

#include "forms/control.h"

#include <deque>

namespace facetrix::forms {

class Toolbar;
class ImageList;

namespace ToolbarButtonStyle {
inline constexpr int Default = 0, Check = 1, ButtonGroup = 2, Separator = 3, Placeholder = 4, Dropdown = 5;
}

class ToolbarButton {
public:
    ToolbarButton(Toolbar& bar, int index, std::string key, std::string caption, int style, int image)
        : bar_(&bar), index_(index), key_(std::move(key)), caption_(std::move(caption)), style_(style), image_(image) {}

    int Index() const { return index_; }
    const std::string& Key() const { return key_; }
    const std::string& Caption() const { return caption_; }
    void setCaption(std::string v) { set(caption_, std::move(v)); }
    const std::string& ToolTipText() const { return toolTip_; }
    void setToolTipText(std::string v) { set(toolTip_, std::move(v)); }
    bool Enabled() const { return enabled_; }
    void setEnabled(bool v) { set(enabled_, v); }
    bool Visible() const { return visible_; }
    void setVisible(bool v) { set(visible_, v); }
    // 1 pressed (check and group styles), 0 not.
    int Value() const { return value_; }
    void setValue(int v) { set(value_, v); }
    int Style() const { return style_; }
    // Index of the button's picture in the tool bar's image list; 0 for none.
    int Image() const { return image_; }
    void setImage(int v) { set(image_, v); }
    const std::string& Tag() const { return tag_; }
    void setTag(std::string v) { tag_ = std::move(v); }
    // Entries of a drop-down button's menu.
    const std::vector<std::string>& ButtonMenus() const { return menus_; }
    void setButtonMenu(int index, std::string caption) {
        menus_.at(static_cast<std::size_t>(index)) = std::move(caption);
    }

private:
    template <typename T>
    void set(T& field, T value);

    Toolbar* bar_;
    int index_;
    std::string key_, caption_, toolTip_, tag_;
    int style_;
    int image_;
    bool enabled_ = true, visible_ = true;
    int value_ = 0;
    std::vector<std::string> menus_;
};

class Toolbar : public Control {
public:
    Toolbar(Form& form, std::string name, int index = -1) : Control(form, std::move(name), index) {}

    // Adds button number ButtonCount() + 1.
    ToolbarButton& addButton(std::string key = {}, std::string caption = {}, int style = ToolbarButtonStyle::Default,
                             int image = 0);
    int ButtonCount() const { return static_cast<int>(get(buttons_).size()); }
    // Button 1..ButtonCount, or the one with the key; a failure for neither.
    ToolbarButton& Buttons(int index);
    ToolbarButton& Buttons(const std::string& key);

    ImageList* imageList() const { return images_; }
    void setImageList(ImageList& images) { images_ = &images; }

    // The user clicked button index: when it is enabled, the window's Form_CommandChosen, then
    // a check button toggles and ButtonClick runs.
    void userClick(int index);
    // The user chose entry menuIndex (from 1) of a drop-down button's menu (after the window's
    // Form_CommandChosen).
    void userMenuClick(int index, int menuIndex);

    std::function<void(ToolbarButton&)> ButtonClick;
    std::function<void(ToolbarButton&, int menuIndex)> ButtonMenuClick;

    void saveDesign() override {
        Control::saveDesign();
        design_ = buttons_;
    }
    void restoreDesign() override {
        Control::restoreDesign();
        buttons_ = design_;
    }

private:
    friend class ToolbarButton;
    void buttonChanged() { changed(Property::Buttons); }

    std::deque<ToolbarButton> buttons_, design_;
    ImageList* images_ = nullptr;
};

template <typename T>
void ToolbarButton::set(T& field, T value) {
    bar_->touch();
    if (field == value) return;
    field = std::move(value);
    bar_->buttonChanged();
}

}  // namespace facetrix::forms
