// The main window's result labels as the GIA-family engines reach them: captions and tool
// tips written at every grading, and the FacetWare text boxes. A grading without a window
// writes into a store of its own. (The parameter boxes are reached
// through mainwin::boxText; the GIA result the program keeps is common/gia_result.h.)
#pragma once

#include "vb/variant.h"

#include <map>
#include <string>
#include <string_view>

namespace facetrix {

class GiaMainWindow {
public:
    virtual ~GiaMainWindow() = default;
    // Labels: "FinalGrade", "pat_grade", "GirdleDesc", "CuletDesc".
    virtual void setCaption(std::string_view label, const std::string& caption) = 0;
    virtual void setToolTip(std::string_view label, const std::string& tip) = 0;
    // A colour number, or Empty for none.
    virtual void setBackColor(std::string_view label, const vb::Variant& colour) = 0;
    virtual std::string caption(std::string_view label) const = 0;
    virtual std::string toolTip(std::string_view label) const = 0;
    virtual vb::Variant backColor(std::string_view label) const = 0;
    // The text boxes "FWGrd" (GIA girdle thickness) and "FWTht" (FacetWare total height).
    virtual std::string boxText(std::string_view box) const = 0;
    virtual void setBoxText(std::string_view box, const std::string& text) = 0;
};

class HeadlessGiaMainWindow : public GiaMainWindow {
public:
    void setCaption(std::string_view label, const std::string& caption) override;
    void setToolTip(std::string_view label, const std::string& tip) override;
    void setBackColor(std::string_view label, const vb::Variant& colour) override;
    std::string caption(std::string_view label) const override;
    std::string toolTip(std::string_view label) const override;
    vb::Variant backColor(std::string_view label) const override;
    std::string boxText(std::string_view box) const override;
    void setBoxText(std::string_view box, const std::string& text) override;

private:
    std::map<std::string, std::string, std::less<>> captions_, toolTips_, boxes_;
    std::map<std::string, vb::Variant, std::less<>> backColors_;
};

}  // namespace facetrix
