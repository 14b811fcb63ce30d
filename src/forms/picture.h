// Pictures: the picture box (a container that shows a picture file), the image (a
// picture that can stretch to its size) and the image list (numbered pictures that
// other controls take theirs from). A picture is a file path; "" is none.
#pragma once

#include "forms/control.h"

#include <vector>

namespace facetrix::forms {

class PictureBox : public Control {
public:
    PictureBox(Form& form, std::string name, int index = -1) : Control(form, std::move(name), index) {}

    const std::string& Picture() const { return get(s_.picture); }
    void setPicture(std::string v) { assign(s_.picture, std::move(v), Property::Picture); }
    bool AutoSize() const { return s_.autoSize; }
    void setAutoSize(bool v) { s_.autoSize = v; }
    // 0 none, 1 fixed single.
    int BorderStyle() const { return s_.borderStyle; }
    void setBorderStyle(int v) { s_.borderStyle = v; }

    bool isContainer() const override { return true; }
    bool canTakeFocus() const override { return true; }
    void saveDesign() override {
        Control::saveDesign();
        design_ = s_;
    }
    void restoreDesign() override {
        Control::restoreDesign();
        s_ = design_;
    }

private:
    struct State {
        std::string picture;
        bool autoSize = false;
        int borderStyle = 1;
    };
    State s_, design_;
};

// The report display (`cViewer`): a picture box that shows its picture, the report's
// pages, with scroll bars where the picture is larger than the box; it holds no controls.
// While it shows no picture, its text (if any) says why in the place of the pages.
class ReportView : public PictureBox {
public:
    using PictureBox::PictureBox;
    bool isContainer() const override { return false; }

    const std::string& Text() const { return get(text_); }
    void setText(std::string v) { assign(text_, std::move(v), Property::Text); }
    void restoreDesign() override {
        PictureBox::restoreDesign();
        text_.clear();
    }

private:
    std::string text_;
};

class Image : public Control {
public:
    Image(Form& form, std::string name, int index = -1) : Control(form, std::move(name), index) {}

    const std::string& Picture() const { return get(s_.picture); }
    void setPicture(std::string v) { assign(s_.picture, std::move(v), Property::Picture); }
    bool Stretch() const { return get(s_.stretch); }
    void setStretch(bool v) { assign(s_.stretch, v, Property::Style); }

    void saveDesign() override {
        Control::saveDesign();
        design_ = s_;
    }
    void restoreDesign() override {
        Control::restoreDesign();
        s_ = design_;
    }

private:
    struct State {
        std::string picture;
        bool stretch = false;
    };
    State s_, design_;
};

// Pictures numbered from 1, optionally with a key.
class ImageList : public Control {
public:
    ImageList(Form& form, std::string name, int index = -1) : Control(form, std::move(name), index) {}

    void Add(std::string picture, std::string key = {});
    int Count() const { return static_cast<int>(get(pictures_).size()); }
    // The picture at 1..Count or of the key; a failure for neither.
    const std::string& Picture(int index) const;
    const std::string& Picture(const std::string& key) const;

    void saveDesign() override {
        Control::saveDesign();
        design_ = pictures_;
    }
    void restoreDesign() override {
        Control::restoreDesign();
        pictures_ = design_;
    }

private:
    struct Entry {
        std::string picture, key;
    };
    std::vector<Entry> pictures_, design_;
};

}  // namespace facetrix::forms
