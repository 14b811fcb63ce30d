// The proposal panel of the main window: the pop-up menu that chooses crown,
// pavilion or star, the list of values that would give a better class with their
// class names and colours, the blinking "TABLE RANGES" label, and applying a
// picked value to the stone.

#include "engines/suggestion_panel.h"

#include "common/grading_state.h"
#include "common/lab_result.h"
#include "common/laboratory.h"
#include "engines/engine_state.h"
#include "engines/grade_range_icons.h"
#include "input/input_state.h"
#include "platform/dialogs.h"
#include "program.h"
#include "vb/failure.h"
#include "vb/number.h"

#include <optional>
#include <string>

namespace facetrix {

namespace {

// Searches the laboratory's table for proportions that give a better class, shows them in a grid
// and applies the one clicked. A menu choice runs entry, which takes the stone's current class,
// calls eGetSuggestion and lets SetSuggestion fill the grid. listedFor_ remembers the laboratory
// and stone values of that search, and both showing the panel and accepting a click depend on them
// still matching. The grid's tag carries the searched proportion from entry to MSug_Click, so it
// must change whenever the listed proportion does.
constexpr forms::Color kGrey = forms::rgb(220, 220, 220);
constexpr forms::Color kPink = forms::rgb(255, 205, 201);

// The class serial the proposals start from, as the selected laboratory's engine
// left it; none while that engine has not graded the stone.
std::optional<int16_t> startingClass(Program& program, int lab) {
    EngineState& e = program.engines;
    std::string text;
    switch (lab) {
        case lab::AGS:
            text = e.AGSEngine().result[gradeItem::Proportions].serial;
            break;
        case lab::AGSGold:
            text = e.AGSGoldEngine().result[gradeItem::Proportions].serial;
            break;
        case lab::GIA:
            if (e.host().giaEngine()) text = e.host().giaEngine()->ClassGIA();
            break;
        case lab::HRDHeartsArrows:
            text = e.HAEngine().result[gradeItem::Proportions].serial;
            break;
        case lab::HRD2009:
            text = e.HRD2009Engine().result.serial;
            break;
        // Any other laboratory has no class serial here, so entry stops before it touches the
        // list.
        default:
            return std::nullopt;
    }
    // Empty text means not graded yet and is kept apart from serial 0, which entry reports as the
    // best class.
    if (text.empty()) return std::nullopt;
    return vb::CInt(std::string_view(text));
}

}  // namespace

// MnuTBC has to be built before its three entries, which take it as their parent. The handlers set
// at the end capture this, so the panel must stay at its address for as long as the controls can
// raise events.
SuggestionPanel::SuggestionPanel(forms::Form& window, Program& program)
    : SugPics(window, "SugPics"),
      MSug(window, "MSug"),
      SugCap(window, "SugCap"),
      ScrTable(window, "ScrTable"),
      titleLabel(window, "Label28"),
      BtnHideSug(window, "BtnHideSug"),
      MnuTBC(window, "MnuTBC"),
      MnuTBC1(window, MnuTBC, "MnuTBC1"),
      MnuTBC2(window, MnuTBC, "MnuTBC2"),
      MnuTBC3(window, MnuTBC, "MnuTBC3"),
      TmTableAlert(window, "TmTableAlert"),
      window_(window),
      program_(program) {
    SugPics.Move(9600, 1200, 3600, 4200);
    SugPics.setVisible(false);
    // With SugPics as their container, these controls are placed relative to it and disappear with
    // it, so the other methods only switch SugPics.
    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&MSug, &SugCap, &ScrTable, &titleLabel, &BtnHideSug})
        c->setContainer(SugPics);
    titleLabel.Move(60, 60, 3400, 300);
    titleLabel.setCaption("SUGGESTION");
    SugCap.Move(60, 420, 3400, 300);
    ScrTable.Move(60, 780, 3400, 300);
    ScrTable.setCaption("TABLE RANGES");
    ScrTable.setVisible(false);
    MSug.Move(60, 1140, 3400, 2400);
    MSug.setCols(2);
    MSug.setFixedCols(0);
    BtnHideSug.Move(2400, 3660, 1080, 420);
    BtnHideSug.setCaption("OK");
    MnuTBC.setCaption("MNUTBCAGS");
    MnuTBC1.setCaption("Crown");
    MnuTBC2.setCaption("Pavilion");
    MnuTBC3.setCaption("Star");
    TmTableAlert.setInterval(100);
    TmTableAlert.setEnabled(false);
    MnuTBC.setVisible(false);
    // The bar separates the two column headings and the caret centres each column.
    MSug.setFormatString("^RANGE|^GRADE");
    MSug.setColWidth(0, 1000);
    MSug.setColWidth(1, 2080);

    MnuTBC1.Click = [this] { MnuTBC1_Click(); };
    MnuTBC2.Click = [this] { MnuTBC2_Click(); };
    MnuTBC3.Click = [this] { MnuTBC3_Click(); };
    MSug.Click = [this] { MSug_Click(); };
    TmTableAlert.Tick = [this] { TmTableAlert_Timer(); };
    BtnHideSug.Click = [this] { BtnHideSug_Click(); };
}

void SuggestionPanel::updateData() {
    if (SuggestionWindow* window = program_.engines.host().suggestionWindow()) window->deriveShown();
}

// The number selects the proportion eGetSuggestion searches; the same digit as text becomes the
// grid's tag, which MSug_Click turns back into a stone parameter.
void SuggestionPanel::MnuTBC1_Click() { entry(1, "1", " Crown Angle\u00b0 Range(s)"); }
void SuggestionPanel::MnuTBC2_Click() { entry(2, "2", " Pavilion Angle\u00b0 Range(s)"); }
void SuggestionPanel::MnuTBC3_Click() { entry(3, "3", " Star Range(s)"); }

void SuggestionPanel::entry(int16_t field, const char* tag, const char* caption) {
    const int lab = program_.grading.CutLabIndex;
    // An engine that has not graded the stone has no class to start from.
    const std::optional<int16_t> grade = startingClass(program_, lab);
    if (!grade) return;
    // Lower serials are better and the search asks for serials below this one: class 3 looks for 2
    // and less, while class 0 leaves nothing to look for.
    if (*grade <= 0) {
        program_.dialogs().msgBox(
            {"CLASS IS BEST", platform::MsgBoxButtons::OKOnly, platform::MsgBoxIcon::Information, 1, std::nullopt});
        return;
    }
    // Tag and caption are set before the search because SetSuggestion may replace both when it
    // falls back to crown angles.
    MSug.setTag(tag);
    SugCap.setCaption(caption);
    // A list belongs to the stone and the laboratory of its search: none is kept for
    // another. HRD 2009, which has no proportion table to search, lists none.
    SuggestionList.reset();
    listedFor_.reset();

    const auto& P = program_.input.StoneParams;
    // Val reads the leading number of the parameter's text, so a blank entry searches as 0.
    auto v = [&](int i) { return vb::Val(P.at(static_cast<size_t>(i))); };
    EngineState& e = program_.engines;
    const auto sLabs = static_cast<int16_t>(lab);
    switch (lab) {
        case lab::AGS:
            SuggestionList =
                e.AGSEngine().eGetSuggestion(v(stone::Table), v(stone::PavilionAngle), v(stone::CrownAngle),
                                             v(stone::Weight), v(stone::Star), *grade, sLabs, field);
            break;
        case lab::AGSGold:
            SuggestionList =
                e.AGSGoldEngine().eGetSuggestion(v(stone::Table), v(stone::PavilionAngle), v(stone::CrownAngle),
                                                 v(stone::Weight), v(stone::Star), *grade, sLabs, field);
            break;
        case lab::GIA:
            if (e.host().giaEngine())
                SuggestionList =
                    e.host().giaEngine()->eGetSuggestion(v(stone::Table), v(stone::PavilionAngle), v(stone::CrownAngle),
                                                         v(stone::Weight), v(stone::Star), *grade, sLabs, field);
            break;
        case lab::HRDHeartsArrows:
            SuggestionList = e.HAEngine().eGetSuggestion(v(stone::Table), v(stone::PavilionAngle), v(stone::CrownAngle),
                                                         v(stone::Weight), v(stone::Star), *grade, sLabs, field);
            break;
        default:
            break;  // HRD 2009 has no proportion table to search: nothing is listed.
    }
    SetSuggestion();
    // The stone's values are copied, so later edits to StoneParams show up as a difference. This
    // is also set when the search found nothing; listedForStoneShown then refuses by the row
    // count.
    if (SuggestionList) listedFor_ = ListedFor{lab, P};
}

// Needs at least one row below the heading besides the matching laboratory and stone, since a
// search without results leaves a heading-only grid.
bool SuggestionPanel::listedForStoneShown() const {
    return listedFor_ && listedFor_->lab == program_.grading.CutLabIndex && MSug.Rows() > MSug.FixedRows() &&
           sameStoneValues(listedFor_->stone, program_.input.StoneParams);
}

bool SuggestionPanel::SetSuggestion() {
    bool result = false;
    // Drops the rows of the previous list and keeps the heading row.
    MSug.setRows(1);
    // Before the first search there is no list to show.
    if (!SuggestionList) return result;
    const int lab = program_.grading.CutLabIndex;
    // An index of 99 marks an empty search. A star search for AGS, for instance, has no query,
    // returns 100 empty rows and so arrives here, where field 1 searches crown angles instead.
    if (SuggestionList->lastRow() == SuggestionArray::kNothingFound) {
        ScrTable.setVisible(true);
        TmTableAlert.setEnabled(true);
        SugCap.setCaption(" TABLE Range(s)");
        const auto& P = program_.input.StoneParams;
        auto v = [&](int i) { return vb::Val(P.at(static_cast<size_t>(i))); };
        EngineState& e = program_.engines;
        if (lab == lab::AGS || lab == lab::AGSGold) {
            MainAGS& ags = e.AGSEngine();
            SuggestionList = ags.eGetSuggestion(
                v(stone::Table), v(stone::PavilionAngle), v(stone::CrownAngle), v(stone::Weight), v(stone::Star),
                vb::CInt(std::string_view(ags.result[gradeItem::Proportions].serial)), lab::AGS, 1);
            MSug.setTag("1");  // the fallback lists crown angles: a pick sets the crown
        } else if (lab == lab::GIA && e.host().giaEngine()) {
            GiaTrialGrader& gia = *e.host().giaEngine();
            SuggestionList =
                gia.eGetSuggestion(v(stone::Table), v(stone::PavilionAngle), v(stone::CrownAngle), v(stone::Weight),
                                   v(stone::Diameter), vb::CInt(std::string_view(gia.ClassGIA())), lab::GIA, 1);
            MSug.setTag("1");
        }
    }
    // Tested again because the fallback may have replaced the list; if that is empty too, the grid
    // keeps only its heading and the result is false.
    if (SuggestionList->lastRow() != SuggestionArray::kNothingFound) {
        // The last row is an empty filler, so the loop stops before it: two proposals give three
        // rows, lastRow is 2, and rows 0 and 1 are listed.
        for (int i = 0; i < SuggestionList->lastRow(); ++i) {
            const auto& row = SuggestionList->rows[static_cast<size_t>(i)];
            MSug.setRows(MSug.Rows() + 1);
            const int r = MSug.Rows() - 1;
            // The text shown is also the value a click applies, so a pick carries two decimals:
            // 40.8 is listed and taken as 40.80.
            MSug.setTextMatrix(r, 0, vb::Format(row[0], "0.00"));
            MSug.setTextMatrix(r, 1, row[1]);
            const auto colour = static_cast<forms::Color>(vb::CLng(std::string_view(row[2])));
            // The back colour goes to the current cell, so row and column must be selected before
            // each call.
            MSug.setRow(r);
            for (int c = 0; c < 2; ++c) {
                MSug.setCol(c);
                MSug.setCellBackColor(colour);
            }
        }
        // The list opens at its top with no row chosen: the grader's click picks one.
        MSug.setRow(0);
        MSug.setCol(0);
        // SsPavilion_Click reads this flag when it decides whether to show the panel.
        program_.engines.databases().SuggestionsFound = true;
        result = true;
    }
    return result;
}

void SuggestionPanel::MSug_Click() {
    // A click while the current row is the heading picks nothing.
    if (MSug.Row() < MSug.FixedRows()) return;
    // A list left open while the stone or the laboratory changed proposes for another.
    if (!listedForStoneShown()) {
        hidePanel();
        program_.dialogs().msgBox(
            {"These proposals were found for the stone or the laboratory shown before: nothing "
             "was changed. Open the list again for the stone shown.",
             platform::MsgBoxButtons::OKOnly, platform::MsgBoxIcon::Information, 1, std::nullopt});
        return;
    }
    auto& P = program_.input.StoneParams;
    // Saved before UpdateFieldData runs, while the parameters still hold the values from before
    // the pick.
    program_.input.PrevCrownHeight = P.at(stone::CrownHeight);
    const std::string value = MSug.TextMatrix(MSug.Row(), 0);
    // Index 0 stands for no parameter: a tag other than 1, 2 or 3 leaves the stone unchanged and
    // just closes the panel.
    int16_t index = 0;
    switch (static_cast<int>(vb::Val(MSug.Tag()))) {
        case 1:
            index = stone::CrownAngle;
            break;
        case 2:
            index = stone::PavilionAngle;
            break;
        case 3:
            index = stone::Star;
            break;
        default:
            break;
    }
    // The value picked is taken as the same value typed into its box: graded and stored.
    SuggestionWindow* window = program_.engines.host().suggestionWindow();
    if (index != 0 && window && vb::IsNumeric(value)) window->UpdateFieldData(index, vb::CDbl(value));
    hidePanel();
}

// Swaps grey and pink between background and text on each tick; any background other than grey
// counts as the second phase, so the first tick needs no prepared colour.
void SuggestionPanel::TmTableAlert_Timer() {
    if (ScrTable.BackColor() == kGrey) {
        ScrTable.setBackColor(kPink);
        ScrTable.setForeColor(kGrey);
    } else {
        ScrTable.setBackColor(kGrey);
        ScrTable.setForeColor(kPink);
    }
}

// Unlike hidePanel, this also has the suggestion window derive its values again through
// updateData.
void SuggestionPanel::BtnHideSug_Click() {
    SugPics.setVisible(false);
    updateData();
    TmTableAlert.setEnabled(false);
}

void SuggestionPanel::hidePanel() {
    SugPics.setVisible(false);
    TmTableAlert.setEnabled(false);
}

void SuggestionPanel::SsPavilion_Click() {
    const int lab = program_.grading.CutLabIndex;
    // The test takes every laboratory number from AGS to HRD2009 as one served by the menu, so a
    // new constant placed between them would get the menu as well.
    if (lab >= lab::AGS && lab <= lab::HRD2009)
        window_.PopupMenu(MnuTBC);
    else
        SsPavilion_RuleTableClick(program_);
    // Evaluated after the menu call, so the choice must have run entry by then. The flag alone is
    // not enough: the list must also belong to the present stone and laboratory, otherwise the
    // panel is hidden.
    SugPics.setVisible(program_.engines.databases().SuggestionsFound && listedForStoneShown());
}

}  // namespace facetrix
