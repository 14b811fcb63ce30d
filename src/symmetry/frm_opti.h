// The optical-symmetry picture tool: finds the stone in a picture as the pixels
// brighter than a background threshold, divides its disc into equal angular sections
// and reports how evenly bright the sections are.
#pragma once

#include "forms/controls.h"
#include "symmetry/pixel_picture.h"

#include <cstdint>
#include <vector>

namespace facetrix {

struct Program;

class FrmOpti : public forms::Form {
public:
    explicit FrmOpti(Program& program);

    forms::CommandButton BtnOK{*this, "BtnOK"};
    forms::CommandButton BtnCHECK{*this, "BtnCHECK"};
    forms::Label backgroundCaption{*this, "Label1"};
    forms::TextBox BGValue{*this, "BGValue"};
    forms::Label sectionsCaption{*this, "Label2"};
    forms::ComboBox MJSteps{*this, "MJSteps"};
    forms::Image imgs{*this, "imgs"};
    forms::PictureBox PICS{*this, "PICS"};
    forms::ProgressBar pBar{*this, "pBar"};
    forms::Label resultsCaption{*this, "Label4"};
    forms::Label sWper{*this, "sWper"};
    forms::Frame colourStatsFrame{*this, "Picture1"};
    forms::ControlArray<forms::Label> colourStatsCaptions{*this, "Picture1Captions", 0, 6};
    forms::Label sRmin{*this, "sRmin"}, sRmax{*this, "sRmax"}, sRavg{*this, "sRavg"}, sRper{*this, "sRper"};
    forms::Label sGmin{*this, "sGmin"}, sGmax{*this, "sGmax"}, sGavg{*this, "sGavg"}, sGper{*this, "sGper"};
    forms::Label sBmin{*this, "sBmin"}, sBmax{*this, "sBmax"}, sBavg{*this, "sBavg"}, sBper{*this, "sBper"};
    forms::Label sWmin{*this, "sWmin"}, sWmax{*this, "sWmax"}, sWavg{*this, "sWavg"};
    forms::TextBox BGInOut{*this, "BGInOut"};

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void BGValue_Change();
    void MJSteps_Click();
    void BtnOK_Click();
    void BtnCHECK_Click();
    void PICS_DblClick();

    // The grey value of a colour number: the mean of its three channels, halves to even.
    static int16_t GreyOf(int32_t c);

    // The stone found by the last "Load Picture": bounding box, centre and radius.
    int16_t minX = 0, maxX = 0, minY = 0, maxY = 0, cx = 0, cy = 0, r = 0;
    // The section averages of the last calculation, one entry per section.
    std::vector<int16_t> redList, greenList, blueList, greyList;
    // The working copy of the picture whose pixels are read (with the guide lines).
    const PixelPicture& workingPicture() const { return working_; }

private:
    void clearPicture() { working_ = picture_; }
    void loadPicture(const std::string& file);
    void drawGuideLines();

    Program& program_;
    PixelPicture picture_, working_;
};

}  // namespace facetrix
