// Where the main window's controls stand, and the captions a grader reads beside its
// value boxes and result fields. Left: the stone's parameter boxes in six columns of nine,
// each under its caption, then the status, grade, border and command rows. Middle: the
// laboratory tabs over the result fields of the selected laboratory. Right: the report
// list and display over the recut panel. Along the bottom: the two button rows, whose
// top "winpos.txt" may move. Positions are twips; the windowing side scales them to its
// font.

#include <initializer_list>
#include <string>

#include "forms/windows/frmgrading.h"

namespace facetrix {

namespace {

// The name of each parameter box's value; the unit stays in the box.
const char* const kBoxCaptions[54] = {
    "Step",           "Diameter",       "Table",           "Table",          "Pavilion angle", "Pavilion depth",
    "Pavilion depth", "Crown angle",    "Crown height",    "Crown height",   "Lower girdle",   "Star",
    "Girdle bezel",   "Girdle bezel",   "Bezel min",       "Bezel min",      "Bezel max",      "Bezel max",
    "Girdle bone",    "Girdle bone",    "Bone min",        "Bone min",       "Bone max",       "Bone max",
    "Girdle narrow",  "Girdle narrow",  "Narrow min",      "Narrow min",     "Narrow max",     "Narrow max",
    "Crown ht. dev.", "Total depth",    "Total depth",     "Culet",          "Culet",          "Spread",
    "Shape",          "Diameter max",   "Diameter dev.",   "Weight",         "Recut weight",   "Culet actual",
    "Culet actual",   "Lower half",     "Semi-polished",   "Fish-eye",       "Kozibe",         "Crown painting",
    "Pav. painting",  "Crown paint",    "Pavilion paint",  "Diameter min",   "Pavilion paint", "Painting sum",
};

constexpr int kMargin = 120;
constexpr int kWindowWidth = 26700, kWindowHeight = 11400;
constexpr int kToolBarHeight = 540;
// The parameter grid.
constexpr int kGridTop = 1020, kCellWidth = 1800, kCellHeight = 615, kCaptionHeight = 240;
constexpr int kBoxWidth = 1110, kBoxHeight = 315;
// The result column and the report side.
constexpr int kResultLeft = kMargin + 6 * kCellWidth, kResultTop = 2760, kResultRow = 255;
constexpr int kReportLeft = 15840, kReportWidth = kWindowWidth - kReportLeft - kMargin;
// The first button row's top without "winpos.txt".
constexpr int kRowTop = 10080;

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
        caption.Move(left, top, kCellWidth - 60, kCaptionHeight);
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

    // Status, grade, help line, border buttons, modes, symmetry laboratory and commands.
    const int gridBottom = kGridTop + 9 * kCellHeight;
    Label14.Move(kMargin, gridBottom + 45, 5400, 285);
    Label_Time.Move(5640, gridBottom + 45, 5280, 285);
    int top = gridBottom + 390;
    const std::pair<forms::Label*, const char*> grades[] = {
        {&FinalGrade, "Cut grade"}, {&Label_act, "Grade as loaded"}, {&Org_wt, "Weight as loaded"}, {&pat_grade, "Pattern"}};
    int left = kMargin;
    for (std::size_t i = 0; i < std::size(grades); ++i) {
        auto& caption = FieldCaption[static_cast<int>(i)];
        caption.setCaption(grades[i].second);
        caption.Move(left, top, 2580, kCaptionHeight);
        grades[i].first->Move(left, top + kCaptionHeight, 2580, 360);
        followWith(caption, {grades[i].first});
        left += 2700;
    }
    top += kCaptionHeight + 420;
    CapInfo.Move(kMargin, top, 10800, 255);
    top += 300;
    Border_line.Move(kMargin, top, 2520, 375);
    Border_line_sym.Move(2760, top, 2520, 375);
    Remove_border.Move(5400, top, 2640, 375);
    DUST.Move(8160, top, 2760, 375);
    top += 435;
    Manual_entry.Move(kMargin, top, 1680, 255);
    Semi_Polish.Move(1920, top, 1680, 255);
    Label11.Move(3720, top, 1200, 255);
    Gplus.Move(5040, top, 600, 255);
    Label5.Move(5760, top, 1200, 255);
    // The DiamCalc pictures: the data files and the program.
    Image5.Move(7080, top - 15, 300, 300);
    Image7.Move(7440, top - 15, 300, 300);
    Image8.Move(7800, top - 15, 300, 300);

    // Value fields with a caption above each: symmetry, FacetWare, recut weight and column.
    top += 330;
    const std::pair<forms::Control*, const char*> values[] = {
        {&AGSLabs, "Symmetry lab"}, {&aSYM, "Symmetry"},         {&FWTht, "FW total height"},
        {&FWGrd, "FW girdle"},      {&RECT_WGT, "Recut weight"}, {&Label_RECT, "Recut column"}};
    left = kMargin;
    int slot = static_cast<int>(std::size(grades));
    for (const auto& value : values) {
        auto& caption = FieldCaption[slot++];
        caption.setCaption(value.second);
        const int width = value.first == &AGSLabs ? 1800 : 1140;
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
    Command12.Move(2580, top, 2040, 375);
    Command14.Move(4680, top, 1440, 375);
    Command17.Move(6180, top, 1560, 375);
    Image9.Move(7860, top - 60, 900, 600);
    Image1.Move(8820, top - 60, 600, 600);
    Image_act.Move(9480, top - 60, 450, 450);
    Image_grd_act.Move(9960, top - 60, 450, 450);
    Image6.Move(10440, top - 60, 450, 450);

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
    for (const auto& r : rows) {
        const int rowTop = kResultTop + row++ * kResultRow;
        auto& caption = FieldCaption[slot++];
        caption.setCaption(r.caption);
        caption.Move(kResultLeft, rowTop, 1440, 240);
        r.grade->Move(kResultLeft + 1470, rowTop, 1500, 240);
        if (r.description) {
            r.description->Move(kResultLeft + 3000, rowTop, 1500, 240);
            followWith(caption, {r.grade, r.description});
        } else {
            followWith(caption, {r.grade});
        }
        if (r.icon) r.icon->Move(kResultLeft + 4530, rowTop, 240, 240);
    }

    // The report side: the report list and its buttons, the display, the recut panel.
    cboReportName.Move(kReportLeft, 600, 3600, 315);
    Command8.Move(kReportLeft + 3660, 600, 900, 315);
    Command13.Move(kReportLeft + 4620, 600, 1560, 315);
    Command5.Move(kReportLeft + 6240, 600, 1500, 315);
    cViewer.Move(kReportLeft, kGridTop, kReportWidth, 7080);
    Frame2.Move(kReportLeft, kGridTop + 7140, kReportWidth, 1800);
    frmUserData.Move(kMargin, kGridTop, 8895, 3375);

    // The two button rows.
    left = kMargin;
    const auto place = [&left](forms::Control& control, int width) {
        control.Move(left, kRowTop, width, 375);
        left += width + 30;
    };
    for (auto& button : cmdsd) place(button, button.Index() >= 8 && button.Index() <= 11 ? 1080 : button.Index() == 12 ? 1050 : 360);
    const std::pair<forms::Control*, int> firstRow[] = {
        {&cmd_DNA, 1080},   {&dna_label, 1470}, {&Shape1, 240},     {&Label7, 690},     {&cboCutLab, 1020},
        {&Label8, 810},     {&cboSymLab, 1020}, {&Command4, 1560},  {&Command6, 1350},  {&Command16, 1110},
        {&Command15, 960},  {&Command9, 1200},  {&btnRecut, 840},   {&Command2, 780},   {&Command3, 1290},
        {&Command_exp, 840}, {&cmdMaster, 1200}};
    for (const auto& control : firstRow) place(*control.first, control.second);
    left = kMargin;
    for (auto& button : cmdF) place(button, 1020);
    place(txtToolTip, 4200);
    place(Ref_Rep, 1800);
    for (auto& button : cmdF) button.setTop(kRowTop + 650);
    txtToolTip.setTop(kRowTop + 650);
    Ref_Rep.setTop(kRowTop + 650);
}

}  // namespace facetrix
