// The optical-symmetry window: loads a picture, finds the stone's bounding box, and
// averages the colour of each angular section of the stone's disc; the result is how
// little the section averages differ, as a percentage per channel.

#include "symmetry/frm_opti.h"

#include "common/common_state.h"
#include "common/main_api.h"
#include "common/round_off.h"
#include "platform/dialogs.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

#include <algorithm>
#include <cmath>

namespace facetrix {

namespace {

// Loading a picture scans it for pixels brighter than the threshold, keeps their bounding box,
// centre and radius in members, and starts the calculation at once. The calculation walks rays out
// from that centre, averages the colours of each angular section and shows how far the averages
// spread. picture_ holds the picture as read, while working_ takes the guide lines and is the copy
// whose pixels are read. The Tag of PICS carries the chosen path between the handlers, and a
// radius of 0 means no stone.
const char* const kSettingsKey = "SOFTWARE\\Brillora\\Settings";
constexpr int32_t kGuideColour = 220 + 256 * 220 + 65536 * 220;
constexpr double kDegree = 0.017453292519943278;

forms::Font fontOf(const char* name, double size, bool bold) { return {name, size, bold, false, false}; }

}  // namespace

FrmOpti::FrmOpti(Program& program) : Form("FrmOpti"), program_(program) {
    setCaption("OPTICAL SYMMETRY");
    setBorderStyle(forms::FormBorder::FixedDialog);
    setShowInTaskbar(false);
    setMinButton(false);
    setMaxButton(false);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    Move(0, 0, 9600, 7800);
    setFont(fontOf("Tahoma", 9.75, true));

    // Image buttons; without pictures of their own they carry their tool tips as captions.
    BtnOK.setStyle(1);
    BtnOK.setCaption("Load Picture");
    BtnOK.setToolTipText("Load Picture");
    BtnOK.Move(120, 120, 1200, 600);
    BtnOK.Click = [this] { BtnOK_Click(); };
    BtnCHECK.setStyle(1);
    BtnCHECK.setCaption("Calculate");
    BtnCHECK.setToolTipText("Calculate Optical Symmetry");
    BtnCHECK.Move(1440, 120, 1200, 600);
    BtnCHECK.Click = [this] { BtnCHECK_Click(); };
    backgroundCaption.setCaption("BACK GROUND");
    backgroundCaption.Move(2880, 120, 1500, 285);
    // Set before the Change handler is attached, so this default cannot overwrite the stored
    // threshold.
    BGValue.setText("170");
    BGValue.Move(2880, 420, 1500, 315);
    BGValue.Change = [this] { BGValue_Change(); };
    sectionsCaption.setCaption("SECTIONS");
    sectionsCaption.Move(4560, 120, 1500, 285);
    MJSteps.setStyle(forms::ComboStyle::DropdownList);
    for (const char* steps : {"2", "4", "8", "16", "32"}) MJSteps.AddItem(steps);
    MJSteps.Move(4560, 420, 1500, 315);
    MJSteps.Click = [this] { MJSteps_Click(); };

    imgs.setStretch(true);
    imgs.Move(120, 960, 6000, 6000);
    PICS.setVisible(false);
    PICS.setAutoSize(true);
    PICS.DblClick = [this] { PICS_DblClick(); };
    pBar.setVisible(false);
    pBar.Move(120, 7080, 6000, 255);

    resultsCaption.setCaption("RESULTS");
    resultsCaption.Move(6360, 960, 3000, 375);
    sWper.Move(6360, 1440, 3000, 600);
    sWper.setFont(fontOf("Tahoma", 24, true));
    colourStatsFrame.setVisible(false);
    colourStatsFrame.Move(6360, 2280, 3000, 1800);
    const char* captions[] = {"RED", "GREEN", "BLUE", "min", "max", "dev", "%"};
    for (auto& caption : colourStatsCaptions) {
        caption.setContainer(colourStatsFrame);
        caption.setCaption(captions[caption.Index()]);
    }
    forms::Label* cells[] = {&sRmin, &sRmax, &sRavg, &sRper, &sGmin, &sGmax,
                             &sGavg, &sGper, &sBmin, &sBmax, &sBavg, &sBper};
    for (auto* cell : cells) cell->setContainer(colourStatsFrame);
    // Hidden, yet BtnCHECK_Click still fills them, because the grey row goes through the same loop
    // as the colours.
    for (auto* hidden : {&sWmin, &sWmax, &sWavg}) hidden->setVisible(false);
    BGInOut.setText("1");
    BGInOut.setVisible(false);
}

void FrmOpti::Form_Load() {
    MJSteps.setListIndex(1);
    BGValue.setText(program_.common.SettingsApi.RegKeyValues(HKEY_CURRENT_USER, kSettingsKey, "LastBKG"));
}

// Closing the window forgets the stone and the picture; only the settings stay.
void FrmOpti::Form_Unload(int& /*cancel*/) {
    // With r back at 0, BtnCHECK_Click stops at its message until a stone has been found again.
    minX = maxX = minY = maxY = cx = cy = r = 0;
    redList.clear(), greenList.clear(), blueList.clear(), greyList.clear();
    picture_ = PixelPicture();
    working_ = PixelPicture();
}

void FrmOpti::BGValue_Change() {
    program_.common.SettingsApi.RegMakeKey("LastBKG", BGValue.Text(), HKEY_CURRENT_USER, kSettingsKey);
}

void FrmOpti::MJSteps_Click() {
    program_.common.SettingsApi.RegMakeKey("LastSEC", MJSteps.Text(), HKEY_CURRENT_USER, kSettingsKey);
}

// Red is the lowest byte, then green, then blue: 1971210 gives blue 30, green 20 and red 10, so
// grey 20.
int16_t FrmOpti::GreyOf(int32_t c) {
    const int32_t blue = c / 65536;
    const int32_t green = (c - 65536 * blue) / 256;
    const int32_t red = c - 65536 * blue - 256 * green;
    return vb::CInt((red + green + blue) / 3.0);
}

// If the read throws, both copies keep the former picture, since the assignment comes after it.
void FrmOpti::loadPicture(const std::string& file) {
    picture_ = readPictureFile(file);
    working_ = picture_;
    PICS.setPicture(file);
}

// Leaves its outcome in the Tag: the path of a loaded picture, or "" when none was chosen or the
// load failed. BtnOK_Click decides by it whether to go on.
void FrmOpti::PICS_DblClick() {
    platform::FileRequest request;
    request.filter = "*.Bmp|*.bmp|*.jpeg|*.jpeg|*.jpg|*.jpg";
    request.filterIndex = 3;
    const std::string file = program_.dialogs().openFile(request);
    PICS.setTag(file);
    if (file.empty()) return;
    // A file that is no readable picture counts as none chosen, and the operator is told.
    const auto failure = vb::firstFailureEnds([&] { loadPicture(file); });
    if (!failure) return;
    PICS.setTag("");
    platform::MessageRequest message;
    message.prompt = *failure;
    message.icon = platform::MsgBoxIcon::Exclamation;
    program_.dialogs().msgBox(message);
}

// Draws on working_ only, 5 pixels outside the box, so clearPicture can remove the lines by
// copying picture_ back.
void FrmOpti::drawGuideLines() {
    const int w = working_.width(), h = working_.height();
    working_.Line(minX - 5, 0, minX - 5, h, kGuideColour);
    working_.Line(maxX + 5, 0, maxX + 5, h, kGuideColour);
    working_.Line(0, minY - 5, w, minY - 5, kGuideColour);
    working_.Line(0, maxY + 5, w, maxY + 5, kGuideColour);
}

void FrmOpti::BtnOK_Click() {
    clearPicture();
    PICS_DblClick();
    BtnOK.setEnabled(false);
    BtnCHECK.setEnabled(false);
    // Only Load Picture is enabled again here; Calculate stays disabled until a later load gets
    // through.
    if (PICS.Tag().empty()) {
        BtnOK.setEnabled(true);
        return;
    }
    const std::string file = PICS.Tag();
    loadPicture(file);
    imgs.setPicture(file);

    const int width = working_.width(), height = working_.height();
    pBar.setVisible(true);
    // A picture too small for a search range leaves the bar as it is.
    vb::step([&] { pBar.setMax(height - 2); });
    pBar.setValue(0);
    // Nothing can change the threshold while the search runs: it is read once.
    const double threshold = vb::Val(BGValue.Text());
    bool found = false;
    int left = 0, right = 0, top = 0, bottom = 0;
    // Rows and columns 0, 1 and the last one are not tested. A height of 100 gives 97 steps of the
    // bar, within its maximum of 98.
    for (int y = 2; y <= height - 2; ++y) {
        for (int x = 2; x <= width - 2; ++x) {
            // A grey equal to the threshold is still background: at 170, the stone starts with
            // 171.
            if (GreyOf(working_.Point(x, y)) <= threshold) continue;
            // The first bright pixel seeds all four edges; starting from their zeros would hold
            // left and top at 0.
            if (!found) {
                left = right = x;
                top = bottom = y;
                found = true;
            }
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
        pBar.setValue(pBar.Value() + 1);
    }
    pBar.setVisible(false);
    // Four equal edges make the radius below 0, which BtnCHECK_Click takes as no stone found.
    if (!found) left = right = top = bottom = -99;
    minX = vb::CInt(left), maxX = vb::CInt(right), minY = vb::CInt(top), maxY = vb::CInt(bottom);
    cx = vb::CInt((minX + maxX) / 2.0);
    cy = vb::CInt((minY + maxY) / 2.0);
    // The radius comes from the box's width alone. Edges 100 and 301 give 100.5, which rounds to
    // the even 100.
    r = vb::CInt((maxX - minX) / 2.0);
    drawGuideLines();
    BtnOK.setEnabled(true);
    BtnCHECK.setEnabled(true);
    BtnCHECK_Click();
}

// Works with the box found by the last load and does not read the threshold again, so a changed
// background value takes effect only with the next Load Picture. A changed section count counts at
// once.
void FrmOpti::BtnCHECK_Click() {
    clearPicture();
    // Besides a missing stone, this catches one whose edges are a pixel apart, as 0.5 rounds to 0.
    if (r == 0) {
        platform::MessageRequest message;
        message.prompt = "SET BACKGROUND PROPERLY";
        message.icon = platform::MsgBoxIcon::Information;
        program_.dialogs().msgBox(message);
        return;
    }
    BtnOK.setEnabled(false);
    BtnCHECK.setEnabled(false);
    if (!PICS.Tag().empty()) loadPicture(PICS.Tag());
    drawGuideLines();

    redList.clear(), greenList.clear(), blueList.clear(), greyList.clear();
    const double n = vb::Val(MJSteps.Text());
    const double w = 360 / n;
    for (int s = 1; s <= n; ++s) {
        double red = 0, green = 0, blue = 0, count = 0;
        const double first = (s - 1) * w;
        // Rays are one degree apart, counted from the section's own start: 4 sections have 90 rays
        // each, while 32 sections are 11.25 degrees wide and have 11, the second running from
        // 11.25 to 21.25.
        for (double a = first; a <= first + w - 1; a += 1) {
            // Each ray adds r samples, so pixels near the centre, hit by many rays, weigh more
            // than those at the rim.
            for (int q = 1; q <= r; ++q) {
                const int x = vb::CInt(cx + q * std::cos(a * kDegree));
                // Rows count downwards, so the sine is subtracted to let the angles run
                // anticlockwise from the right.
                const int y = vb::CInt(cy - q * std::sin(a * kDegree));
                // Peels off red, green and blue from the lowest byte up; the absolute values keep
                // a negative colour number from lowering the sums.
                int32_t c = working_.Point(x, y);
                red += std::abs(c % 256);
                c = std::abs(c / 256);
                green += std::abs(c % 256);
                c = std::abs(c / 256);
                blue += std::abs(c % 256);
                count += 1;
            }
        }
        // count is above 0, since r is at least 1 here and a section of one degree or more has at
        // least one ray.
        const int16_t r1 = vb::CInt(red / count), g1 = vb::CInt(green / count), b1 = vb::CInt(blue / count);
        redList.push_back(r1);
        greenList.push_back(g1);
        blueList.push_back(b1);
        greyList.push_back(vb::CInt((r1 + g1 + b1) / 3.0));
    }

    // A section count below 1 leaves the lists empty, and the minimum and maximum below need an
    // element to point at.
    if (redList.empty()) {
        BtnOK.setEnabled(true);
        BtnCHECK.setEnabled(true);
        return;
    }
    struct Row {
        const std::vector<int16_t>& list;
        forms::Label &min, &max, &dev, &pct;
    };
    // The labels ending in avg receive the spread, high minus low, and not an average.
    const Row rows[] = {{redList, sRmin, sRmax, sRavg, sRper},
                        {greenList, sGmin, sGmax, sGavg, sGper},
                        {blueList, sBmin, sBmax, sBavg, sBper},
                        {greyList, sWmin, sWmax, sWavg, sWper}};
    for (const Row& row : rows) {
        const int16_t low = *std::min_element(row.list.begin(), row.list.end());
        const int16_t high = *std::max_element(row.list.begin(), row.list.end());
        const int dev = high - low;
        // Equal sections give 100 and a spread of 255 gives 0; a spread of 12 gives 243 / 255,
        // shown as 95.29.
        const double pct = xPublicVar::RoundOff((255.0 - dev) / 255 * 100, 2);
        row.min.setCaption(vb::CStr(low));
        row.max.setCaption(vb::CStr(high));
        row.dev.setCaption(vb::CStr(dev));
        row.pct.setCaption(vb::CStr(pct));
    }
    // The loop has just rewritten this caption, so the signs do not pile up over repeated
    // calculations.
    sWper.setCaption(sWper.Caption() + "%");
    BtnOK.setEnabled(true);
    BtnCHECK.setEnabled(true);
}

}  // namespace facetrix
