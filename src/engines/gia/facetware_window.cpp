// The FacetWare data entry window's own behaviour: load, close and its hook.

#include "engines/gia/facetware_window.h"

#include "platform/hooks.h"
#include "program.h"
#include "vb/failure.h"

namespace facetrix {

void FrmGiaFCT::load() {
    if (loaded_) return;
    loaded_ = true;
    labels_.fill("");
    list_.clear();
    labels_[0] = "";
}

void FrmGiaFCT::unload() {
    loaded_ = false;
    labels_.fill("");
    list_.clear();
}

std::string& FrmGiaFCT::Label1(int index) {
    if (index < 0 || index >= static_cast<int>(labels_.size()))
        throw vb::Failure(vb::ErrorNumber::SubscriptOutOfRange, "Control array element does not exist");
    load();
    return labels_[static_cast<size_t>(index)];
}

std::vector<std::pair<std::string, std::string>>& FrmGiaFCT::Lview() {
    load();
    return list_;
}

void FrmGiaFCT::showModal() {
    load();
    ++timesShown_;
    if (onShowModal) onShowModal(*this);
}

void FrmGiaFCT::Form_DblClick(Program& program) {
    if (!platform::runHook(program.folder, "GIA_1.bat"))
        throw vb::Failure(vb::ErrorNumber::FileNotFound, "File not found");
}

void FrmGiaFCT::Form_KeyDown(int keyCode) {
    if (keyCode == 27) unload();
}

void FrmGiaFCT::BtnCliose_Click() { unload(); }

}  // namespace facetrix
