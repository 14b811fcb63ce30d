// Where the main window's controls stand, and the captions a grader reads beside its
// value boxes and result fields. Left: the stone's parameter boxes in six columns of nine,
// each under its caption, then the status, grade, border and command rows and the
// pictures. Middle: the laboratory tabs over the result fields of the selected laboratory.
// Right: the report list and display over the recut panel. Along the bottom: the two
// button rows (the first on two lines), whose top "winpos.txt" may move. Positions are
// twips; the windowing side scales them to its font.

#include <algorithm>
#include <initializer_list>
#include <string>

#include "forms/windows/frmgrading.h"

namespace facetrix {

namespace {

// The name of each parameter box's value with its unit, so that the % and mm boxes of
// one measure are told apart; the unit stays in the box as well.
const char* const kBoxCaptions[54] = {
    "Step",           "Diameter mm",     "Table %",        "Table mm",       "Pav. angle \u00b0", "Pav. depth %",
    "Pav. depth mm",  "Crown angle \u00b0", "Crown height %", "Crown ht. mm",   "Lower girdle %",  "Star %",
    "Girdle bezel %", "Girdle bezel mm", "Bezel min %",    "Bezel min mm",   "Bezel max %",     "Bezel max mm",
    "Girdle bone %",  "Girdle bone mm",  "Bone min %",     "Bone min mm",    "Bone max %",      "Bone max mm",
    "Narrow %",       "Narrow mm",       "Narrow min %",   "Narrow min mm",  "Narrow max %",    "Narrow max mm",
    "Cr. ht. dev. %", "Total depth %",   "Total depth mm", "Culet %",        "Culet mm",        "Spread %",
    "Shape",          "Diam. max mm",    "Diam. dev. %",   "Weight ct",      "Est. weight ct",  "Culet actual %",
    "Culet act. mm",  "Lower half %",    "Semi-polished",  "Fish-eye \u00b0",  "Kozibe \u00b0",     "Crown paint. \u00b0",
    "Pav. paint. \u00b0", "Cr. paint kind", "Pav. paint kind", "Diam. min mm", "Pav. kind, copy", "Painting sum \u00b0",
};

// The window fits a screen of 1600 x 900 pixels at the platform's font: 23400 x 11700 twips
// are 1560 x 780 pixels at 15 twips a pixel, with room for the title and menu bars.
constexpr int kMargin = 120, kGap = 120;
constexpr int kWindowWidth = 23400, kWindowHeight = 11700;
constexpr int kToolBarHeight = 540;
// The parameter grid: six columns of nine boxes.
constexpr int kGridTop = 1020, kCellWidth = 1560, kCellHeight = 615, kCaptionHeight = 240;
constexpr int kBoxWidth = 1020, kBoxHeight = 315;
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

}  // namespace

void frmgrading::followWith(forms::Label& caption, std::initializer_list<forms::Control*> fields) {
    const std::vector<forms::Control*> shown(fields);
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
    ToolBar.Move(0, 0, kWindowWidth, kToolBarHeight);

    // The stone's row.
    Label1_stone_id.Move(kMargin, 600, 4200, 300);
    FramePolish.Move(4440, 570, 2280, 360);
    for (auto& option : chkpolish) option.Move(60 + option.Index() * 1080, 60, 1020, 255);
    Label13.Move(6900, 600, 1080, 255);
    Gia_valu.Move(8000, 600, 255, 255);

    // The parameter boxes under their captions; spinner and lock box at their right.
    for (auto& box : TeBox) {
        const int i = box.Index();
        const int left = kMargin + (i / 9) * kCellWidth, top = kGridTop + (i % 9) * kCellHeight;
        auto& caption = BoxCaption[i];
        caption.setCaption(kBoxCaptions[i]);
        caption.Move(left, top, kCellWidth - 30, kCaptionHeight);
        box.Move(left, top + kCaptionHeight, kBoxWidth, kBoxHeight);
        followWith(caption, {&box});
    }
    for (auto& spinner : UpDown) {
        const auto& beside = TeBox[spinner.Index() <= 53 ? spinner.Index() : 0];
        spinner.Move(beside.Left() + kBoxWidth + 15, beside.Top(), 240, kBoxHeight);
    }
    for (auto& box : CheBx) {
        const auto& beside = TeBox[box.Index()];
        box.Move(beside.Left() + kBoxWidth + 270, beside.Top() + 60, 120, 195);
    }

    // Under the grid: status and clock, the grades, the help line, the border buttons,
    // the modes, the symmetry and recut fields, the commands and the pictures.
    const int gridBottom = kGridTop + 9 * kCellHeight;
    Label14.Move(kMargin, gridBottom + 45, 4560, 285);
    Label_Time.Move(4800, gridBottom + 45, kGridRight - 4800, 285);
    int top = gridBottom + 375;
    const std::pair<forms::Label*, const char*> grades[] = {
        {&FinalGrade, "Cut grade"}, {&Label_act, "Grade as loaded"}, {&Org_wt, "Weight as loaded"}, {&pat_grade, "Pattern"}};
    int left = kMargin;
    for (std::size_t i = 0; i < std::size(grades); ++i) {
        auto& caption = FieldCaption[static_cast<int>(i)];
        caption.setCaption(grades[i].second);
        caption.Move(left, top, 2280, kCaptionHeight);
        grades[i].first->Move(left, top + kCaptionHeight, 2280, 360);
        followWith(caption, {grades[i].first});
        left += 2340;
    }
    top += kCaptionHeight + 405;
    CapInfo.Move(kMargin, top, kGridRight - kMargin, 255);
    top += 300;
    Border_line.Move(kMargin, top, 2520, 375);
    Border_line_sym.Move(2700, top, 2520, 375);
    Remove_border.Move(5280, top, 2520, 375);
    top += 420;
    DUST.Move(kMargin, top, 3000, 375);
    Manual_entry.Move(3180, top + 60, 1620, 255);
    Semi_Polish.Move(4860, top + 60, 1440, 255);
    Label11.Move(6360, top + 60, 1140, 255);
    Gplus.Move(7560, top + 60, 540, 255);
    Label5.Move(8160, top + 60, kGridRight - 8160, 255);

    // Value fields with a caption above each: symmetry, FacetWare, recut weight and column.
    top += 420;
    const std::pair<forms::Control*, const char*> values[] = {
        {&AGSLabs, "Symmetry lab"}, {&aSYM, "Symmetry"},         {&FWTht, "FW total height"},
        {&FWGrd, "FW girdle"},      {&RECT_WGT, "Recut weight"}, {&Label_RECT, "Recut column"}};
    left = kMargin;
    int slot = static_cast<int>(std::size(grades));
    for (const auto& value : values) {
        auto& caption = FieldCaption[slot++];
        caption.setCaption(value.second);
        const int width = value.first == &AGSLabs ? 1800 : value.first == &FWTht ? 1440 : 1200;
        caption.Move(left, top, width, kCaptionHeight);
        value.first->Move(left, top + kCaptionHeight, width, kBoxHeight);
        followWith(caption, {value.first});
        left += width + 60;
        if (value.first == &aSYM) {
            BtnDetailsAGS.Move(left - 45, top + kCaptionHeight, 495, kBoxHeight);
            left += 510;
        }
    }
    top += kCaptionHeight + kBoxHeight + 60;
    ScSumAB.Move(kMargin, top + 30, 600, 255);
    CapSumAB.Move(780, top + 30, 720, 255);
    TxtSumAB.Move(1560, top, 900, kBoxHeight);
    Command12.Move(2580, top, 2160, 375);
    Command14.Move(4800, top, 1440, 375);
    Command17.Move(6300, top, 1560, 375);
    // The pictures: FacetWare, report diagrams, "Open Reports" and the DiamCalc ones.
    top += 435;
    left = kMargin;
    const std::pair<forms::Image*, int> pictures[] = {{&Image9, 840}, {&Image1, 540}, {&Image_act, 450},
                                                      {&Image_grd_act, 450}, {&Image6, 450}, {&Image5, 300},
                                                      {&Image7, 300}, {&Image8, 300}};
    for (const auto& [picture, size] : pictures) {
        picture->Move(left, top, size, std::min(size, kAreaBottom - top));
        left += size + 60;
    }

    // The laboratory tabs in two rows of four over the result fields, each caption on its
    // tab's picture.
    for (int i = 0; i <= 7; ++i) {
        const int tabLeft = kResultLeft + (i % 4) * 1200, tabTop = kGridTop - 420 + (i / 4) * 840;
        TbPic[i].Move(tabLeft, tabTop, 1170, 540);
        ScLabo[i].setContainer(TbPic[i]);
        ScLabo[i].setBackStyle(0);
        ScLabo[i].Move(45, 30, 1080, 480);
    }
    // One row per sub-grade: caption, class, description, range icon.
    const struct {
        const char* caption;
        forms::Label* grade;
        forms::Label* description;
        forms::Image* icon;
    } rows[] = {
        {"Table", &Table, nullptr, &SsTable},
        {"Crown angle", &Crown, nullptr, &SsCrown},
        {"Crown height", &CrownHgt, nullptr, nullptr},
        {"Pavilion", &Pavilion, nullptr, &SsPavilion},
        {"Pavilion depth", &PavilionDpt, nullptr, nullptr},
        {"Star", &Star, nullptr, &SsStar},
        {"Lower half", &Lower, nullptr, &SsLower},
        {"Total depth", &TotalHgt, nullptr, &SsTotalHgt},
        {"GIA total depth", &GiaTotalHgt, nullptr, nullptr},
        {"Girdle bezel", &BZavg, &BZavgDesc, &SsBZavg},
        {"Bezel min", &BZmin, &BZminDesc, &SsBZmin},
        {"Bezel max", &BZmax, &BZmaxDesc, &SsBZmax},
        {"Girdle bone", &BNavg, &BNavgDesc, &SsBNavg},
        {"Bone min", &BNmin, &BNminDesc, &SsBNmin},
        {"Bone max", &BNmax, &BNmaxDesc, &SsBNmax},
        {"Girdle narrow", &NRavg, &NRavgDesc, &SsNRavg},
        {"Narrow min", &NRmin, &NRminDesc, &SsNRmin},
        {"Narrow max", &NRmax, &NRmaxDesc, &SsNRmax},
        {"Girdle", &Girdle, &GirdleDesc, &ssGirdle},
        {"Girdle type", &GirdleType, &GirdleTypeDesc, &SsGirdleType},
        {"Culet", &Culet, &CuletDesc, &SsCulet},
        {"Culet actual", &Culetact, &CuletactDesc, &SsCuletAct},
        {"Spread/deduct.", &Deduction, nullptr, &SsDeduction},
        {"Fish-eye", &FishEye, nullptr, &SsFishEye},
        {"Kozibe", &Kozibe, nullptr, &SsKozibe},
        {"Crown painting", &DIG_PAINT_CRN, nullptr, nullptr},
        {"Pavilion painting", &DIG_PAINT_PAV, nullptr, nullptr},
        {"Painting sum", &DIG_PAINT_SUM, nullptr, nullptr},
    };
    int row = 0;
    const int gradeLeft = kResultLeft + kResultCaption + 30, descriptionLeft = gradeLeft + kResultGrade + 30;
    for (const auto& r : rows) {
        const int rowTop = kResultTop + row++ * kResultRow;
        auto& caption = FieldCaption[slot++];
        caption.setCaption(r.caption);
        caption.Move(kResultLeft, rowTop, kResultCaption, 240);
        r.grade->Move(gradeLeft, rowTop, kResultGrade, 240);
        if (r.description) {
            r.description->Move(descriptionLeft, rowTop, kResultDescription, 240);
            followWith(caption, {r.grade, r.description});
        } else {
            followWith(caption, {r.grade});
        }
        if (r.icon) r.icon->Move(descriptionLeft + kResultDescription + 30, rowTop, kIcon, 240);
    }

    // The report side: the report list and its buttons, the display, the recut panel.
    cboReportName.Move(kReportLeft, 600, 2580, 315);
    Command8.Move(kReportLeft + 2640, 600, 780, 315);
    Command13.Move(kReportLeft + 3480, 600, 1620, 315);
    Command5.Move(kReportLeft + 5160, 600, 1440, 315);
    const int recutTop = kAreaBottom - kRecutPanelHeight;
    cViewer.Move(kReportLeft, kGridTop, kReportWidth, recutTop - 60 - kGridTop);
    Frame2.Move(kReportLeft, recutTop, kReportWidth, kRecutPanelHeight);
    // The User Information frame opens in the place of the report display, which it hides
    // while open (the report reads the values entered, and is shown again when the last
    // field is left).
    frmUserData.Move(cViewer.Left(), cViewer.Top(), cViewer.Width(), cViewer.Height());

    // The button rows: the report keys, the DNA check and the laboratory pair; the
    // commands; the preset keys and the help line. "winpos.txt" moves them together.
    const auto placeRow = [](const std::vector<forms::Control*>& controls, const std::vector<int>& widths, int rowTop) {
        int left = kMargin;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            controls[i]->Move(left, rowTop, widths[i], 375);
            left += widths[i] + 30;
        }
    };
    placeRow(firstRowFirstLine(),
             {360, 360, 360, 360, 360, 360, 360, 360, 1080, 1170, 1170, 1200, 1050, 1170, 1440, 240, 810, 1320, 900, 1320},
             kRowTop);
    placeRow(firstRowSecondLine(), {1650, 1440, 1170, 870, 1410, 810, 750, 1620, 780, 1380}, kRowTop + kFirstRowSecondLine);
    placeRow(secondRow(), {1080, 1080, 1080, 1080, 1080, 1080, 1080, 1080, 1080, 1080, 4200, 1800},
             kRowTop + kSecondRowOffset);
}

std::vector<forms::Control*> frmgrading::firstRowFirstLine() {
    std::vector<forms::Control*> line;
    for (auto& button : cmdsd) line.push_back(&button);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&cmd_DNA, &dna_label, &Shape1, &Label7, &cboCutLab,
                                                                     &Label8, &cboSymLab})
        line.push_back(c);
    return line;
}

std::vector<forms::Control*> frmgrading::firstRowSecondLine() {
    return {&Command4, &Command6, &Command16, &Command15, &Command9, &btnRecut, &Command2, &Command3, &Command_exp, &cmdMaster};
}

std::vector<forms::Control*> frmgrading::secondRow() {
    std::vector<forms::Control*> row;
    for (auto& button : cmdF) row.push_back(&button);
    row.push_back(&txtToolTip);
    row.push_back(&Ref_Rep);
    return row;
}

}  // namespace facetrix
