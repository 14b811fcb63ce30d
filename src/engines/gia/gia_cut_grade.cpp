// The GIA cut grade: the grid grade of the stone's six proportions (with the nudges,
// the snapping and the range checks), the sub-grade lookups, and the seven downgrade
// rules with their explanation texts on the main window.

#include <cmath>
#include <optional>

#include "common/round_off.h"
#include "engines/gia/gia_data_files.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_grid.h"
#include "engines/gia/gia_state.h"
#include "platform/dialogs.h"
#include "program.h"
#include "common/symmetry_state.h"
#include "engines/engine_state.h"
#include "input/input_state.h"
#include "platform/fs.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

namespace facetrix {

namespace {

// A value exactly on a band edge that the grid would split is moved just past it.
void nudge(std::string& text) {
    for (const char* edge : {"42.5", "52.5", "62.5"})
        vb::step([&] {
            if (vb::CDbl(text) == vb::CDbl(edge)) text = std::string(edge) + "01";
        });
}

// The class of a digging/painting value in its bands (both ends inclusive); nothing
// beyond -99 or 99.
struct PaintBands {
    double negative[3];  // lower ends of classes 0, 1, 2 below zero
    double positive[3];  // upper ends of classes 0, 1, 2 from zero
};
constexpr PaintBands kCrownBands{{-3.2, -5.2, -7.7}, {4.2, 7.7, 9.7}};
constexpr PaintBands kPavilionBands{{-3.2, -4.7, -6.2}, {3.2, 5.2, 6.7}};
constexpr PaintBands kSumBands{{-4.2, -6.2, -9.2}, {6.2, 9.7, 12.2}};

std::optional<int16_t> paintBand(double v, const PaintBands& b) {
    if (v < -99 || v > 99) return std::nullopt;
    for (int16_t k = 0; k < 3; ++k)
        if (v >= 0 ? v <= b.positive[k] : v >= b.negative[k]) return k;
    return 3;
}

// Texts of one group joined as the tool tip shows them.
void addText(std::string& group, const std::string& text) {
    group += group.empty() ? text : " - AND -  " + text;
}

}  // namespace

double lastDescriptionBand(Program& program) { return program.engines.databases().LastDescriptionId; }

int16_t giaPaintClass(double value, int which, int16_t start) {
    const PaintBands& bands = which == 0 ? kCrownBands : which == 1 ? kPavilionBands : kSumBands;
    return paintBand(value, bands).value_or(start);
}

std::string MainGIA::LGIAClass() {
    Program& program = program_;
    GiaState& gia = program.gia;
    auto& params = program.input.StoneParams;
    GiaMainWindow& window = giaWindow(program);

    // One-time preparation. A missing grade database or scan export leaves the stone
    // without a GIA grade, and the operator is told.
    auto fault = [&](const std::string& message) {
        if (!gia.GridFaultShown)
            program.dialogs().msgBox({message, platform::MsgBoxButtons::OKOnly, platform::MsgBoxIcon::Information,
                                      1, std::string("GIA grade")});
        gia.GridFaultShown = true;
        clearGrade();
        gia.GiaCutSerial = kNoGiaCutSerial;
        gia.GiaCutColor.clear();
        gia.DigPaintText.clear();
        return std::string();
    };
    if (!gridReady_) {
        axes_ = makeGiaGridAxes();
        // Whatever road reaches the first grading, the data files are whole by then.
        for (const char* file : {kGiaGridFileName, kGiaGradeDatabaseName}) joinStoredParts(program.folder, file);
        if (!program.folder.present(kGiaGradeDatabaseName))
            return fault(std::string("The GIA grade database \"") + kGiaGradeDatabaseName +
                         "\" was not found. No GIA grade is given.");
        if (!program.folder.present("test.txt"))
            return fault("The scan export \"Test.txt\" was not found. No GIA grade is given.");
        vb::step([&] {
            if (gia.GiaGradeConnection.isOpen()) gia.GiaGradeConnection.close();
        });
        vb::step([&] { gia.GiaGradeConnection.open(program.folder.find(kGiaGradeDatabaseName)); });
        gridReady_ = true;
    }

    // The grid proportions.
    nudge(params[2]);
    vb::step([&] { gia.FacetWareTable = xPublicVar::RoundOff(vb::Val(params[2]), 0); });
    nudge(params[11]);
    vb::step([&] { gia.FacetWareStar = fiveStep(vb::Val(params[11]), program.engines.databases().FiveStepRemainder); });
    vb::step([&] { gia.FacetWareLower = fiveStep(vb::Val(params[43]), program.engines.databases().FiveStepRemainder); });
    vb::step([&] { gia.GiaGridTable = vb::CInt(gia.FacetWareTable); });
    gia.GiaGridStar = gia.FacetWareStar;
    gia.GiaGridLower = gia.FacetWareLower;
    vb::step([&] { gia.GiaGridCrown = fnc().FormatCrown(params[7], 2); });
    vb::step([&] { gia.GiaGridPavilion = fnc().FormatPavilion(params[4], 2); });
    vb::step([&] {
        gia.GiaGridGirdle = static_cast<float>(xPublicVar::RoundOff(2 * vb::CDbl(params[12]), 0) * 0.5);
    });

    const GiaRangeResult range = checkGiaGridRanges(
        {gia.GiaGridTable, gia.GiaGridCrown, gia.GiaGridPavilion, gia.GiaGridStar, gia.GiaGridLower});
    const float girdle = std::min(std::max(gia.GiaGridGirdle, 1.5f), 7.0f);

    char cell = '5';
    if (!range.outOfRange) {
        const auto offset = giaGridOffset(giaAxisIndex(axes_.table, gia.GiaGridTable),
                                          giaAxisIndex(axes_.crown, gia.GiaGridCrown),
                                          giaAxisIndex(axes_.pavilion, gia.GiaGridPavilion),
                                          giaAxisIndex(axes_.star, gia.GiaGridStar),
                                          giaAxisIndex(axes_.lower, gia.GiaGridLower), giaAxisIndex(axes_.girdle, girdle));
        try {
            cell = readGiaGridCell(program.folder.find(kGiaGridFileName), offset);
        } catch (const GiaGridError& e) {
            return fault(std::string(e.what()) + " No GIA grade is given.");
        }
    }
    gia.GridFaultShown = false;

    // 1. The grid result in the main window.
    window.setToolTip("FinalGrade", range.outOfRange ? range.lastMessage : "Final Cut Grade-YK08_GIA_A_OVERALL");

    // 2. The grid serial.
    const int16_t grid = static_cast<int16_t>(cell - '1');
    Class = vb::CStr(grid);
    ClassGIA = Class;
    std::string gridName;
    vb::step([&] { gridName = fnc().eClassName(grid); });

    // 3. Sub-grade lookups, shown but not part of the grade.
    GiaLabTables& t = fnc();
    auto serialOf = [](int32_t s) { return vb::CStr(static_cast<double>(s)); };
    vb::step([&] { ezelSerial = serialOf(t.eGetData(vb::Val(BezelMax), "GIRDLE_BEZEL")); });
    vb::step([&] { oneSerial = serialOf(t.eGetData(vb::Val(BoneMax), "GIRDLE_BONE")); });
    vb::step([&] { arrowSerial = serialOf(t.eGetData(vb::Val(NarrowMin), "GIRDLE_NARROW")); });
    vb::step([&] {
        rdThkSerial = serialOf(vb::Val(TotalDepth) < 61.99 ? t.EeGetData(vb::Val(GirdleThickness), "FWCALCGIRDLE")
                                                           : t.eGetData(vb::Val(GirdleThickness), "FWCALCGIRDLE"));
    });
    vb::step([&] { otalDepthSerial = serialOf(t.eGetData(vb::Val(TotalDepth), "TOTALDEPTH")); });
    vb::step([&] { IRDLE_WAVYSerial = serialOf(t.eGetData(std::fabs(vb::Val(GIRDLE_WAVY)), "GIRDLE_WAVY")); });
    vb::step([&] { IG_PAINT_CRNSerial = serialOf(t.eGetData(vb::Val(DIG_PAINT_CRN), "DIG_PAINT_CRN")); });
    vb::step([&] { IG_PAINT_PAVSerial = serialOf(t.eGetData(vb::Val(DIG_PAINT_PAV), "DIG_PAINT_PAV")); });
    vb::step([&] { uletSerial = serialOf(t.eGetData(vb::Val(Culet), "CULET")); });
    vb::step([&] { preadSerial = serialOf(t.eGetData(program.input.SpreadPercent, "SPREAD")); });
    vb::step([&] { igPaintSerial = serialOf(t.eGetData(vb::Val(eDigPaint), "GIRDLE_WAVY")); });
    vb::step([&] { otalDepth_GIASerial = serialOf(t.eGetData(vb::Val(TotalDepth_GIA), "TOTALDEPTH")); });
    BezelSerial = BoneSerial = NarrowSerial = GrdThkSerial = TotalDepthSerial = "0";
    vb::step([&] { StarSerial = serialOf(t.eGetData(vb::Val(Star), "STAR")); });
    GIRDLE_WAVYSerial = DIG_PAINT_CRNSerial = DIG_PAINT_PAVSerial = DIG_PAINT_SUMSerial = "0";
    vb::step([&] { LowerSerial = serialOf(t.eGetData(vb::Val(Lower), "LOWERFACET")); });
    CuletSerial = SpreadSerial = DigPaintSerial = TotalDepth_GIASerial = "0";

    // 4. The running cut serial starts at the grid serial.
    int16_t running = grid;
    std::string thicknessTexts, detailTexts, symmetryText;
    auto name = [&](int16_t serial) {
        std::string n;
        vb::step([&] { n = t.eClassName(serial); });
        return n;
    };
    auto explain = [&](const std::string& leadIn, int16_t named, const std::string& middle,
                       const std::string& ending) { return leadIn + name(named) + middle + gridName + ending; };
    auto setGirdleSerials = [&](int16_t x) {
        BezelSerial = BoneSerial = NarrowSerial = TotalDepth_GIASerial = TotalDepthSerial = vb::CStr(x);
    };
    double td = 0;
    vb::step([&] { td = xPublicVar::RoundOff(vb::Val(TotalDepth), 1); });

    // 5. Rule 1: girdle thinner than 1.5 %, limited by the total depth.
    vb::step([&] {
        if (!(gia.GiaGridGirdle < 1.5f)) return;
        int16_t x = grid;
        if (td >= 56 && td <= 57.4) x = 1;
        else if (td >= 53 && td <= 55.9) x = 2;
        else if (td >= 51 && td <= 52.9) x = 3;
        else if (td <= 50.9) x = 4;
        running = std::max(running, x);
        if (x > grid) {
            setGirdleSerials(x);
            addText(thicknessTexts, explain("Girdle Thickness less then 1.5 limits the cut grade to  * ", x,
                                            " * or else the Grade would have been  * ", " *"));
        }
    });

    // 6. Rules 2 and 3: girdle thicker than 7.0 %, and the total height with it.
    vb::step([&] {
        if (!(gia.GiaGridGirdle > 7.0f)) return;
        const float g = gia.GiaGridGirdle;
        int16_t x = grid;
        if (g == 7.5f) x = 2;
        else if (g >= 8 && g <= 10.5f) x = 3;
        else if (g >= 11) x = 4;
        running = std::max(running, x);
        std::optional<int16_t> y;
        if (td >= 64.6 && td <= 66.5) y = 2;
        else if (td >= 66.6 && td <= 70.9) y = 3;
        else if (td >= 71) y = 4;
        if (y && *y > running) running = *y;
        if (x > grid) {
            setGirdleSerials(x);
            addText(thicknessTexts, explain("Girdle Thickness Greater then 7.0 limits the cut grade to  * ", x,
                                            " * or else the Grade would have been  * ", " *"));
        }
        if (y && *y > grid) {
            setGirdleSerials(*y);
            addText(thicknessTexts,
                    explain("Total height also quite large and Girdle Greater then 7.0 limits the cut grade to  * ",
                            *y, " * or else the Grade would have been  * ", " *"));
        }
    });

    // 7. The grid grade on the label Pavilion.
    window.setCaption("Pavilion", gridName);
    vb::step([&] { window.setBackColor("Pavilion", t.eClassColor(grid)); });

    // 8. Rule 4: the girdle description of the narrow minimum and maximum.
    const int16_t d = narrowGirdleClass();
    window.setCaption("Girdle", name(d));
    vb::step([&] { window.setBackColor("Girdle", t.eClassColor(d)); });
    FinalGrdDescID = vb::CStr(d);
    running = std::max(running, d);
    if (d > grid) {
        NarrowSerial = vb::CStr(d);
        addText(detailTexts, explain("Girdle Description Degradess the grade to  * ", d,
                                     " * or else the Grade would have been  * ", " *"));
    }

    // 9. Rule 5: the culet size.
    int16_t c = 0;
    vb::step([&] { CuletDesc = t.eDescription(vb::CDbl(Culet), "CULET_DESCRIPTION"); });
    vb::step([&] { c = vb::CInt(lastDescriptionBand(program) - 1); });
    running = std::max(running, c);
    if (c > grid) {
        CuletSerial = vb::CStr(c);
        addText(detailTexts, explain("Culet Size Degradess the grade to   * ", c,
                                     " * or else the Grade would have been   * ", " *"));
    }

    // 10. Rule 6: digging and painting of crown, pavilion and their sum.
    vb::step([&] {
        double acp = 0, app = 0;
        if (program.input.SemiPolishedFlag != 1) {
            vb::step([&] { acp = xPublicVar::RoundOff(vb::Val(params[47]), 1); });
            vb::step([&] { app = xPublicVar::RoundOff(vb::Val(params[48]), 1); });
        }
        const double sum = xPublicVar::RoundOff(acp + app, 1);
        const int16_t crown = giaPaintClass(acp, 0, grid);
        window.setCaption("DIG_PAINT_CRN", name(crown));
        DIG_PAINT_CRNSerial = vb::CStr(crown);
        running = std::max(running, crown);
        const int16_t pav = giaPaintClass(app, 1, grid);
        window.setCaption("DIG_PAINT_PAV", name(pav));
        DIG_PAINT_PAVSerial = vb::CStr(pav);
        running = std::max(running, pav);
        const int16_t s = giaPaintClass(sum, 2, grid);
        window.setCaption("DIG_PAINT_SUM", name(s));
        DIG_PAINT_SUMSerial = vb::CStr(s);
        running = std::max(running, s);
        if (s > grid) {
            DIG_PAINT_CRNSerial = DIG_PAINT_PAVSerial = DIG_PAINT_SUMSerial = DigPaintSerial = vb::CStr(s);
            addText(detailTexts, "Digging / Painting- APP= " + vb::CStr(app) + ": ACP= " + vb::CStr(acp) +
                                     ": SUM= " + vb::CStr(sum) + " reduces the grade to   * " + name(running) +
                                     " *  or else the Grade would have been  * " + gridName + " *");
        }
    });

    // 11. The cut serial so far.
    gia.GiaCutSerial = running;

    // 12. Rule 7: symmetry, unless the recut search drives the values or the stone is
    // semi-polished.
    if (!program.input.FacetWareValuesSet && program.input.SemiPolishedFlag == 0) {
        vb::step([&] { symmet(); });
        const double symGrade = program.symmetry.SymGrade.isEmpty() ? 0 : program.symmetry.SymGrade.toNumber();
        const int16_t before = gia.GiaCutSerial;
        if (symGrade == 4 && gia.GiaCutSerial < 3) gia.GiaCutSerial = 3;
        else if (symGrade == 3 && gia.GiaCutSerial < 2) gia.GiaCutSerial = 2;
        else if (symGrade == 2 && gia.GiaCutSerial < 1) gia.GiaCutSerial = 1;
        if (gia.GiaCutSerial != before)
            symmetryText = explain("Symmetry reduces the grade to   * ", gia.GiaCutSerial,
                                   " *  or else the Grade would have been  * ", " * ");
    }

    // 13. The explanation of the grade.
    const std::string crlf(vb::vbCrLf);
    window.setToolTip("pat_grade",
                      range.messageList + crlf + thicknessTexts + crlf + detailTexts + crlf + symmetryText);

    // 14. The final serial and its name.
    Class = vb::CStr(gia.GiaCutSerial);
    vb::step([&] { GirdleDescClass(); });
    return name(gia.GiaCutSerial);
}

}  // namespace facetrix
