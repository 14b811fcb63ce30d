// The proposal panel of the main window: the pop-up menu that chooses crown,
// pavilion or star, the list of values that would give a better class with their
// class names and colours, the blinking "TABLE RANGES" label, and applying a
// picked value to the stone.
#pragma once

#include "engines/suggestion_array.h"
#include "forms/controls.h"
#include "input/stone_params.h"

#include <optional>

namespace facetrix {

struct Program;

class SuggestionPanel {
public:
    // The panel's controls belong to the main window given.
    SuggestionPanel(forms::Form& window, Program& program);

    forms::PictureBox SugPics;
    forms::Grid MSug;
    forms::Label SugCap;
    forms::Label ScrTable;
    forms::Label titleLabel;
    forms::CommandButton BtnHideSug;
    forms::Menu MnuTBC;
    forms::Menu MnuTBC1, MnuTBC2, MnuTBC3;
    forms::Timer TmTableAlert;

    // The window's list of the latest search of the stone shown and the laboratory chosen;
    // none before it, nor where the laboratory has no search (HRD 2009).
    std::optional<SuggestionArray> SuggestionList;

    void MnuTBC1_Click();
    void MnuTBC2_Click();
    void MnuTBC3_Click();
    // Lists the window's suggestion list (falling back to table ranges when the
    // search found nothing); whether it listed rows.
    bool SetSuggestion();
    void MSug_Click();
    void TmTableAlert_Timer();
    // "OK": closes the panel.
    void BtnHideSug_Click();
    // Closes the panel after a value was picked: the pick's change took the stone as it
    // stands, graded and stored; no derivation runs after it.
    void hidePanel();
    // The pavilion sub-grade icon: the pop-up for the database laboratories, the
    // range window for the rule-table ones, then the panel when a search found values for
    // the stone shown and the laboratory chosen.
    void SsPavilion_Click();

private:
    void entry(int16_t field, const char* tag, const char* caption);
    void updateData();
    // The proposals listed are those of the stone shown and the laboratory chosen: its
    // values and that laboratory are the ones the search that listed them started from.
    bool listedForStoneShown() const;

    // The stone and the laboratory the listed proposals were found for.
    struct ListedFor {
        int lab;
        ParamArray stone;
    };
    std::optional<ListedFor> listedFor_;

    forms::Form& window_;
    Program& program_;
};

}  // namespace facetrix
