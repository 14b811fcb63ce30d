// The store of the main window's result labels and boxes for a grading without a window.

#include "engines/gia/main_window_labels.h"

namespace facetrix {

namespace {
template <typename Map>
typename Map::mapped_type lookup(const Map& map, std::string_view key) {
    const auto it = map.find(key);
    return it == map.end() ? typename Map::mapped_type{} : it->second;
}
}  // namespace

void HeadlessGiaMainWindow::setCaption(std::string_view label, const std::string& caption) {
    captions_[std::string(label)] = caption;
}
void HeadlessGiaMainWindow::setToolTip(std::string_view label, const std::string& tip) {
    toolTips_[std::string(label)] = tip;
}
void HeadlessGiaMainWindow::setBackColor(std::string_view label, const vb::Variant& colour) {
    backColors_[std::string(label)] = colour;
}
std::string HeadlessGiaMainWindow::caption(std::string_view label) const { return lookup(captions_, label); }
std::string HeadlessGiaMainWindow::toolTip(std::string_view label) const { return lookup(toolTips_, label); }
vb::Variant HeadlessGiaMainWindow::backColor(std::string_view label) const { return lookup(backColors_, label); }

std::string HeadlessGiaMainWindow::boxText(std::string_view box) const { return lookup(boxes_, box); }
void HeadlessGiaMainWindow::setBoxText(std::string_view box, const std::string& text) {
    boxes_[std::string(box)] = text;
}

}  // namespace facetrix
