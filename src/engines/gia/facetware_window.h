// The window "GIA FacetWare 2.2 Data Entry form" (FrmGiaFCT): FacetWare's parameter
// screen with the values to type into FacetWare, a list of further values, print and
// close. The FacetWare data entry fills it; it is loaded hidden by its first use.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace facetrix {

struct Program;

class FrmGiaFCT {
public:
    static constexpr const char* Caption = "GIA FacetWare 2.2 Data Entry form";

    // Loads the window hidden when it is not loaded; its load empties Label1(0).
    void load();
    void unload();
    bool loaded() const { return loaded_; }

    // The labels Label1(0) to Label1(23); the first access loads the window.
    std::string& Label1(int index);
    // The list view Lview: rows of parameter and value.
    std::vector<std::pair<std::string, std::string>>& Lview();

    // Shows the window modally; returns when it is closed. Without a display that can
    // show it (a run without windows, a test) it counts the showing and returns.
    void showModal();
    int timesShown() const { return timesShown_; }
    // The windowed program shows the window through this.
    std::function<void(FrmGiaFCT&)> onShowModal;

    // Handlers of the window.
    void Form_DblClick(Program& program);   // starts "GIA_1.bat"
    void Form_KeyDown(int keyCode);         // Esc unloads
    void BtnCliose_Click();

private:
    bool loaded_ = false;
    std::array<std::string, 24> labels_{};
    std::vector<std::pair<std::string, std::string>> list_;
    int timesShown_ = 0;
};

}  // namespace facetrix
