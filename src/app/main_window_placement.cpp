// Where the main window's controls stand, and the captions a grader reads beside its
// value boxes and result fields. Left: the stone's parameter boxes in six columns of nine,
// each under its caption, then the status, grade, border and command rows and the
// pictures. Middle: the laboratory tabs over the result fields of the selected laboratory.
// Right: the report list and display over the recut panel. Along the bottom: the two
// button rows (the first on two lines), whose top "winpos.txt" may move. Positions are
// twips; the windowing side scales them to its font.

#include "app/frmgrading.h"
#include "app/lock_boxes.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace facetrix {

namespace {

// The name of each parameter box's value with its unit, so that the % and mm boxes of
// one measure are told apart; the unit stays in the box as well.
const char* const kBoxCaptions[54] = {
    "Step",
    "Diameter mm",
    "Table %",
    "Table mm",
    "Pav. angle \u00b0",
    "Pav. depth %",
    "Pav. depth mm",
    "Crown angle \u00b0",
    "Crown height %",
    "Crown ht. mm",
    "Lower girdle %",
    "Star %",
    "Girdle bezel %",
    "Girdle bezel mm",
    "Bezel min %",
    "Bezel min mm",
    "Bezel max %",
    "Bezel max mm",
    "Girdle bone %",
    "Girdle bone mm",
    "Bone min %",
    "Bone min mm",
    "Bone max %",
    "Bone max mm",
    "Narrow %",
    "Narrow mm",
    "Narrow min %",
    "Narrow min mm",
    "Narrow max %",
    "Narrow max mm",
    "Cr. ht. dev. %",
    "Total depth %",
    "Total depth mm",
    "Culet %",
    "Culet mm",
    "Spread %",
    "Shape",
    "Diam. max mm",
    "Diam. dev. %",
    "Weight ct",
    "Est. weight ct",
    "Culet actual %",
    "Culet act. mm",
    "Lower half %",
    "Semi-polished",
    "Fish-eye \u00b0",
    "Kozibe \u00b0",
    "Crown paint. \u00b0",
    "Pav. paint. \u00b0",
    "Cr. paint kind",
    "Pav. paint kind",
    "Diam. min mm",
    "Pav. kind, copy",
    "Painting sum \u00b0",
};

// The window fits a screen of 1600 x 900 pixels at the platform's font: 23400 x 11700 twips
// are 1560 x 780 pixels at 15 twips a pixel, with room for the title and menu bars.
constexpr int kMargin = 120, kGap = 120;
constexpr int kWindowWidth = 23400, kWindowHeight = 11700;
constexpr int kToolBarHeight = 540;
// The parameter grid: six columns of nine boxes.
constexpr int kGridTop = 1020, kCellWidth = 1560, kCellHeight = 615, kCaptionHeight = 240;
constexpr int kBoxWidth = 1020, kBoxHeight = 315;
// An arrow of five with its step before it, at the right end of a caption row.
constexpr int kFiveStepArrow = 180, kFiveStepWidth = 255 + kFiveStepArrow;
constexpr int kGridRight = kMargin + 6 * kCellWidth;
// The result column: caption, class, description (the longest girdle description of a
// sample stone, "THIN - SLIGHTLY THICK", fits), range icon.
constexpr int kResultLeft = kGridRight + kGap, kResultTop = 2760, kResultRow = 255;
constexpr int kResultCaption = 1500, kResultGrade = 1230, kResultDescription = 2280, kIcon = 240;
constexpr int kResultWidth = kResultCaption + kResultGrade + kResultDescription + kIcon + 3 * 30;
// The report side: the report list, the display and the recut panel under it.
constexpr int kReportLeft = kResultLeft + kResultWidth + kGap, kReportWidth = kWindowWidth - kReportLeft - kMargin;
constexpr int kRecutPanelHeight = 1800;
// The button rows: the first row in two lines, then the second row; the first line's top
// without "winpos.txt". The areas above end over them.
constexpr int kRowTop = 10380;
constexpr int kAreaBottom = kRowTop - 60;

// A control's place: left, top (counted from the top of its row, where the table is
// placed on a row), width and height.
struct Place {
    forms::Control* control;
    int left, top, width, height;
};

void place(std::initializer_list<Place> table, int rowTop = 0) {
    for (const Place& p : table) p.control->Move(p.left, rowTop + p.top, p.width, p.height);
}

// A field under its caption; the caption is one of the window's FieldCaption labels.
struct CaptionedField {
    forms::Control* field;
    const char* caption;
    int width, height;
};

using Follow = std::function<void(forms::Label& caption, std::initializer_list<forms::Control*> fields)>;

// The window's placing steps, each an area of the window; slot_ counts the FieldCaption
// labels taken.
class MainWindowLayout {
public:
    MainWindowLayout(frmgrading& window, Follow follow) : w(window), follow_(std::move(follow)) {}

    // The tool bar and the stone's row: id, polished or semi-polished, the GIA values switch.
    void stoneRow() {
        place({{&w.ToolBar, 0, 0, kWindowWidth, kToolBarHeight},
               {&w.Label1_stone_id, kMargin, 600, 4200, 300},
               {&w.FramePolish, 4440, 570, 2280, 360}});
        for (auto& option : w.chkpolish) option.Move(60 + option.Index() * 1080, 60, 1020, 255);
        place({{&w.giaValuesCaption, 6900, 600, 1080, 255}, {&w.Gia_valu, 8000, 600, 255, 255}});
    }

    // The parameter boxes in six columns of nine, each under its caption, with its
    // spinner and lock box at its right.
    void parameterGrid() {
        for (auto& box : w.TeBox) {
            const int i = box.Index();
            const int left = kMargin + (i / 9) * kCellWidth, top = kGridTop + (i % 9) * kCellHeight;
            auto& caption = w.BoxCaption[i];
            caption.setCaption(kBoxCaptions[i]);
            caption.Move(left, top, kCellWidth - 30, kCaptionHeight);
            box.Move(left, top + kCaptionHeight, kBoxWidth, kBoxHeight);
            follow_(caption, {&box});
        }
        for (auto& spinner : w.UpDown) {
            if (spinner.Index() == kStarArrow || spinner.Index() == kLowerHalfArrow) continue;
            const auto& beside = w.TeBox[spinner.Index()];
            spinner.Move(beside.Left() + kBoxWidth + 15, beside.Top(), 240, kBoxHeight);
        }
        // The arrows of five stand in the caption row of the box they move, after their step;
        // the painting boxes of their indexes have no arrows.
        for (const int arrow : {kStarArrow, kLowerHalfArrow}) {
            auto& caption = w.BoxCaption[movedEntry(arrow)];
            const int right = caption.Left() + kCellWidth - 15;
            caption.Move(caption.Left(), caption.Top(), right - kFiveStepWidth - caption.Left(), kCaptionHeight);
            w.UpDownCaption[arrow].Move(right - kFiveStepWidth, caption.Top(), kFiveStepWidth - kFiveStepArrow,
                                        kCaptionHeight);
            w.UpDown[arrow].Move(right - kFiveStepArrow, caption.Top(), kFiveStepArrow, kCaptionHeight);
        }
        for (auto& box : w.CheBx) {
            const auto& beside = w.TeBox[box.Index()];
            box.Move(beside.Left() + kBoxWidth + 270, beside.Top() + 60, 180, 195);
        }
    }

    // Under the grid, row by row: status and clock, the grades, the help line, the border
    // buttons, the modes, the symmetry and recut fields, the commands and the pictures.
    void underTheGrid() {
        const int gridBottom = kGridTop + 9 * kCellHeight;
        place({{&w.statusLabel, kMargin, 45, 4560, 285}, {&w.Label_Time, 4800, 45, kGridRight - 4800, 285}},
              gridBottom);
        int top = gridBottom + 375;
        captionedRow({{&w.FinalGrade, "Cut grade", 2280, 360},
                      {&w.Label_act, "Grade as loaded", 2280, 360},
                      {&w.Org_wt, "Weight as loaded", 2280, 360},
                      {&w.pat_grade, "Pattern", 2280, 360}},
                     top);
        top += kCaptionHeight + 405;
        place({{&w.CapInfo, kMargin, 0, kGridRight - kMargin, 255}}, top);
        top += 300;
        place({{&w.Border_line, kMargin, 0, 2520, 375},
               {&w.Border_line_sym, 2700, 0, 2520, 375},
               {&w.Remove_border, 5280, 0, 2520, 375}},
              top);
        top += 420;
        place({{&w.DUST, kMargin, 0, 3000, 375},
               {&w.Manual_entry, 3180, 60, 1620, 255},
               {&w.Semi_Polish, 4860, 60, 1440, 255},
               {&w.semiPolishLabel, 6360, 60, 1140, 255},
               {&w.Gplus, 7560, 60, 540, 255},
               {&w.diameterSpreadLabel, 8160, 60, kGridRight - 8160, 255}},
              top);
        // Value fields with a caption above each: symmetry, FacetWare, recut weight and column.
        top += 420;
        captionedRow({{&w.AGSLabs, "Symmetry lab", 1800, kBoxHeight},
                      {&w.aSYM, "Symmetry", 1200, kBoxHeight},
                      {&w.FWTht, "FW total height", 1440, kBoxHeight},
                      {&w.FWGrd, "FW girdle", 1200, kBoxHeight},
                      {&w.RECT_WGT, "Recut weight", 1200, kBoxHeight},
                      {&w.Label_RECT, "Recut column", 1200, kBoxHeight}},
                     top);
        top += kCaptionHeight + kBoxHeight + 60;
        place({{&w.ScSumAB, kMargin, 30, 600, 255},
               {&w.CapSumAB, 780, 30, 720, 255},
               {&w.TxtSumAB, 1560, 0, 900, kBoxHeight},
               {&w.reloadActualButton, 2580, 0, 2160, 375},
               {&w.resizeWindowButton, 4800, 0, 1440, 375},
               {&w.verifyDatabaseButton, 6300, 0, 1560, 375}},
              top);
        // The pictures: FacetWare, report diagrams, "Open Reports" and the DiamCalc ones,
        // square and cut at the bottom of the area.
        top += 435;
        int left = kMargin;
        const std::pair<forms::Image*, int> pictures[] = {
            {&w.facetWarePicture, 840},        {&w.simpleReportPicture, 540}, {&w.Image_act, 450},
            {&w.Image_grd_act, 450},           {&w.openReportsPicture, 450},  {&w.diamCalcRunPicture, 300},
            {&w.diamCalcOriginalPicture, 300}, {&w.diamCalcRecutPicture, 300}};
        for (const auto& [picture, size] : pictures) {
            picture->Move(left, top, size, std::min(size, kAreaBottom - top));
            left += size + 60;
        }
    }

    // The laboratory tabs in two rows of four, each caption on its tab's picture; under
    // them one row per sub-grade: caption, class, description, range icon.
    void resultFields() {
        for (int i = 0; i <= 7; ++i) {
            const int tabLeft = kResultLeft + (i % 4) * 1200, tabTop = kGridTop - 420 + (i / 4) * 840;
            w.TbPic[i].Move(tabLeft, tabTop, 1170, 540);
            w.ScLabo[i].setContainer(w.TbPic[i]);
            w.ScLabo[i].setBackStyle(0);
            w.ScLabo[i].Move(45, 30, 1080, 480);
        }
        const struct {
            const char* caption;
            forms::Label* grade;
            forms::Label* description;
            forms::Image* icon;
        } rows[] = {
            {"Table", &w.Table, nullptr, &w.SsTable},
            {"Crown angle", &w.Crown, nullptr, &w.SsCrown},
            {"Crown height", &w.CrownHgt, nullptr, nullptr},
            {"Pavilion angle", &w.Pavilion, nullptr, &w.SsPavilion},
            {"Pavilion depth", &w.PavilionDpt, nullptr, nullptr},
            {"Star", &w.Star, nullptr, &w.SsStar},
            {"Lower half", &w.Lower, nullptr, &w.SsLower},
            {"Total depth", &w.TotalHgt, nullptr, &w.SsTotalHgt},
            {"GIA total depth", &w.GiaTotalHgt, nullptr, nullptr},
            {"Girdle bezel", &w.BZavg, &w.BZavgDesc, &w.SsBZavg},
            {"Bezel min", &w.BZmin, &w.BZminDesc, &w.SsBZmin},
            {"Bezel max", &w.BZmax, &w.BZmaxDesc, &w.SsBZmax},
            {"Girdle bone", &w.BNavg, &w.BNavgDesc, &w.SsBNavg},
            {"Bone min", &w.BNmin, &w.BNminDesc, &w.SsBNmin},
            {"Bone max", &w.BNmax, &w.BNmaxDesc, &w.SsBNmax},
            {"Girdle narrow", &w.NRavg, &w.NRavgDesc, &w.SsNRavg},
            {"Narrow min", &w.NRmin, &w.NRminDesc, &w.SsNRmin},
            {"Narrow max", &w.NRmax, &w.NRmaxDesc, &w.SsNRmax},
            {"Girdle", &w.Girdle, &w.GirdleDesc, &w.ssGirdle},
            {"Girdle type", &w.GirdleType, &w.GirdleTypeDesc, &w.SsGirdleType},
            {"Culet", &w.Culet, &w.CuletDesc, &w.SsCulet},
            {"Culet actual", &w.Culetact, &w.CuletactDesc, &w.SsCuletAct},
            {"Spread/deduct.", &w.Deduction, nullptr, &w.SsDeduction},
            {"Fish-eye", &w.FishEye, nullptr, &w.SsFishEye},
            {"Kozibe", &w.Kozibe, nullptr, &w.SsKozibe},
            {"Crown painting", &w.DIG_PAINT_CRN, nullptr, nullptr},
            {"Pavilion painting", &w.DIG_PAINT_PAV, nullptr, nullptr},
            {"Painting sum", &w.DIG_PAINT_SUM, nullptr, nullptr},
        };
        int row = 0;
        const int gradeLeft = kResultLeft + kResultCaption + 30, descriptionLeft = gradeLeft + kResultGrade + 30;
        for (const auto& r : rows) {
            const int rowTop = kResultTop + row++ * kResultRow;
            auto& caption = w.FieldCaption[slot_++];
            caption.setCaption(r.caption);
            caption.Move(kResultLeft, rowTop, kResultCaption, 240);
            r.grade->Move(gradeLeft, rowTop, kResultGrade, 240);
            if (r.description) {
                r.description->Move(descriptionLeft, rowTop, kResultDescription, 240);
                follow_(caption, {r.grade, r.description});
            } else {
                follow_(caption, {r.grade});
            }
            if (r.icon) r.icon->Move(descriptionLeft + kResultDescription + 30, rowTop, kIcon, 240);
        }
    }

    // The report side: the report list and its buttons, the display, the recut panel. The
    // User Information frame opens in the place of the report display, which it hides
    // while open (the report reads the values entered, and is shown again when the last
    // field is left).
    void reportSide() {
        constexpr int recutTop = kAreaBottom - kRecutPanelHeight;
        place({{&w.cboReportName, kReportLeft, 600, 2580, 315},
               {&w.selectReportButton, kReportLeft + 2640, 600, 780, 315},
               {&w.refreshReportsButton, kReportLeft + 3480, 600, 1620, 315},
               {&w.loadReportsButton, kReportLeft + 5160, 600, 1440, 315},
               {&w.cViewer, kReportLeft, kGridTop, kReportWidth, recutTop - 60 - kGridTop},
               {&w.autoRecutFrame, kReportLeft, recutTop, kReportWidth, kRecutPanelHeight}});
        w.frmUserData.Move(w.cViewer.Left(), w.cViewer.Top(), w.cViewer.Width(), w.cViewer.Height());
    }

    // The button rows: the report keys, the DNA check and the laboratory pair; the
    // commands; the preset keys and the help line. "winpos.txt" moves them together.
    void buttonRows() {
        const auto placeRow = [](const std::vector<forms::Control*>& controls, const std::vector<int>& widths,
                                 int rowTop) {
            int left = kMargin;
            for (std::size_t i = 0; i < controls.size(); ++i) {
                controls[i]->Move(left, rowTop, widths[i], 375);
                left += widths[i] + 30;
            }
        };
        placeRow(w.firstRowFirstLine(), {360,  360,  360,  360,  360,  360, 360, 360,  1080, 1170,
                                         1170, 1200, 1050, 1170, 1440, 240, 810, 1320, 900,  1320},
                 kRowTop);
        placeRow(w.firstRowSecondLine(), {1650, 1440, 1170, 870, 1410, 810, 750, 1620, 780, 1380},
                 kRowTop + frmgrading::kFirstRowSecondLine);
        placeRow(w.secondRow(), {1080, 1080, 1080, 1080, 1080, 1080, 1080, 1080, 1080, 1080, 4200, 1800},
                 kRowTop + frmgrading::kSecondRowOffset);
    }

private:
    // Fields side by side under their captions, 60 twips apart; the symmetry box has its
    // detail button at its right.
    void captionedRow(std::initializer_list<CaptionedField> fields, int top) {
        int left = kMargin;
        for (const CaptionedField& f : fields) {
            auto& caption = w.FieldCaption[slot_++];
            caption.setCaption(f.caption);
            caption.Move(left, top, f.width, kCaptionHeight);
            f.field->Move(left, top + kCaptionHeight, f.width, f.height);
            follow_(caption, {f.field});
            left += f.width + 60;
            if (f.field == &w.aSYM) {
                w.BtnDetailsAGS.Move(left - 45, top + kCaptionHeight, 495, kBoxHeight);
                left += 510;
            }
        }
    }

    frmgrading& w;
    const Follow follow_;
    int slot_ = 0;
};

}  // namespace

void frmgrading::followWith(forms::Label& caption, std::initializer_list<forms::Control*> fields) {
    const std::vector<forms::Control*> shown(fields);
    for (forms::Control* field : shown) captionOf_[field] = &caption;
    const auto follow = [&caption, shown] {
        bool visible = false;
        for (forms::Control* field : shown) visible = visible || field->Visible();
        caption.setVisible(visible);
    };
    for (forms::Control* field : shown)
        captionFollow_.push_back(field->observe([follow](forms::Control&, forms::Property p) {
            if (p == forms::Property::Visible) follow();
        }));
    follow();
}

void frmgrading::placeControls() {
    Move(0, 0, kWindowWidth, kWindowHeight);
    MainWindowLayout layout(*this, [this](forms::Label& caption, std::initializer_list<forms::Control*> fields) {
        followWith(caption, fields);
    });
    layout.stoneRow();
    layout.parameterGrid();
    layout.underTheGrid();
    layout.resultFields();
    layout.reportSide();
    layout.buttonRows();
}

std::vector<forms::Control*> frmgrading::firstRowFirstLine() {
    std::vector<forms::Control*> line;
    for (auto& button : cmdsd) line.push_back(&button);
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &cmd_DNA, &dna_label, &dnaVerdictMarker, &cutLabCaption, &cboCutLab, &symLabCaption, &cboSymLab})
        line.push_back(c);
    return line;
}

std::vector<forms::Control*> frmgrading::firstRowSecondLine() {
    return {&defaultSettingsButton, &exportDataButton, &hpSecureButton, &giaFacetWareButton,
            &multiGradeButton,      &btnRecut,         &printButton,    &showReportAgainButton,
            &Command_exp,           &cmdMaster};
}

std::vector<forms::Control*> frmgrading::secondRow() {
    std::vector<forms::Control*> row;
    for (auto& button : cmdF) row.push_back(&button);
    row.push_back(&txtToolTip);
    row.push_back(&Ref_Rep);
    return row;
}

}  // namespace facetrix
