// The FacetWare data entry: the GIA-rounded values put into the parameter array and the
// main window's boxes, the FacetWare figures computed and shown in the window
// "GIA FacetWare 2.2 Data Entry form"; and the command that starts GIA FacetWare.

#include "engines/gia/facetware_entry.h"

#include "common/app_state.h"
#include "common/cut_geometry.h"
#include "common/gia_result.h"
#include "common/profile_readers.h"
#include "common/round_off.h"
#include "engines/engine_state.h"
#include "engines/gia/facetware_window.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "forms/forms.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "input/stone_params.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/hooks.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

#include <cmath>

namespace facetrix {

namespace {

// A value exactly on a band edge is moved just past it, as the grade grid reads it.
void nudge(std::string& text) {
    for (const char* edge : {"42.5", "52.5", "62.5"})
        vb::step([&] {
            if (vb::Val(text) == vb::CDbl(edge)) text = std::string(edge) + "01";
        });
}

std::string text(double value) { return vb::CStr(value); }

}  // namespace

void MnuGiaFacetWareData_Click(Program& program) {
    GiaState& gia = program.gia;
    auto& p = program.input.StoneParams;
    auto& rounded = program.input.GiaRoundedParams;
    const double degToRad = program.app.DegToRad;
    GiaLabTables tables(program, 2);
    MainGIA& engine = gia.GIAEngine(program);
    FrmGiaFCT& form = program.forms.get<FrmGiaFCT>(program);
    auto label = [&](int index, const std::string& caption) { form.Label1[index].setCaption(caption); };
    auto shown = [&](int index) { return form.Label1[index].Caption(); };
    GiaMainWindow& window = giaWindow(program);

    // The GIA-rounded values into the parameter array and the boxes, unless the recut
    // search drives the values or no export has filled the set yet.
    if (!program.input.FacetWareValuesSet && !rounded.Diameter.isEmpty()) {
        const std::pair<int, vb::Variant*> load[] = {
            {1, &rounded.Diameter}, {7, &rounded.CrownAngle}, {2, &rounded.Table}, {4, &rounded.PavilionAngle}};
        for (const auto& entry : load) vb::step([&] { p[static_cast<size_t>(entry.first)] = entry.second->toText(); });
        vb::step([&] {
            rounded.CrownHeight =
                xPublicVar::RoundOff((100 - vb::Val(p[2])) / 2 * std::tan(vb::Val(p[7]) * degToRad), 2);
        });
        const std::pair<int, vb::Variant*> rest[] = {{8, &rounded.CrownHeight},   {11, &rounded.Star},
                                                     {10, &rounded.LowerDepth},   {43, &rounded.LowerLength},
                                                     {33, &rounded.Culet},        {31, &rounded.TotalDepth},
                                                     {5, &rounded.PavilionDepth}, {12, &rounded.Girdle}};
        for (const auto& entry : rest) vb::step([&] { p[static_cast<size_t>(entry.first)] = entry.second->toText(); });
        // The boxes keep their unit and the precision they showed.
        for (int index : {1, 7, 2, 4, 8, 11, 10, 43, 33, 31, 5, 12})
            vb::step([&] {
                const auto i = static_cast<size_t>(index);
                mainwin::setBoxText(
                    program, index,
                    shownLikeBefore(mainwin::boxText(program, index), p[i], program.input.ParamUnits.at(i)));
            });
    }

    // Nudges and the FacetWare roundings of star, table and lower half.
    nudge(p[11]);
    vb::step([&] { gia.FacetWareStar = fiveStep(vb::Val(p[11]), program.engines.databases().FiveStepRemainder); });
    nudge(p[2]);
    vb::step([&] { gia.FacetWareLower = fiveStep(vb::Val(p[43]), program.engines.databases().FiveStepRemainder); });
    vb::step([&] { gia.FacetWareTable = xPublicVar::RoundOff(vb::Val(p[2]), 0); });

    // The parameter screen.
    const double girdleHalf = [&] {
        double g = 0;
        vb::step([&] { g = xPublicVar::RoundOff(2 * vb::Val(p[12]), 0) * 0.5; });
        return g;
    }();
    vb::step([&] { label(0, text(gia.FacetWareTable)); });
    vb::step([&] { label(1, text(tables.FormatCrown(p[7], 2))); });
    vb::step([&] { label(2, text(tables.FormatPavilion(p[4], 2))); });
    vb::step([&] { label(3, text(gia.FacetWareStar)); });
    vb::step([&] { label(4, text(gia.FacetWareLower)); });
    vb::step([&] { label(5, text(girdleHalf)); });
    vb::step([&] { label(6, engine.GrdMnDesc); });
    vb::step([&] { label(7, engine.GrdMxDesc); });
    vb::step([&] { label(8, engine.CuletDesc); });
    vb::step([&] { label(9, std::string("-")); });
    vb::step([&] { label(10, mainwin::symmetryClassText(program)); });
    vb::step([&] { label(17, text(xPublicVar::RoundOff(vb::Val(p[31]), 1))); });

    // FacetWare crown height from the label's table and crown angle.
    vb::step([&] {
        label(12,
              text(xPublicVar::RoundOff((100 - vb::Val(shown(0))) * 0.5 * std::tan(vb::Val(shown(1)) * degToRad), 1)));
    });

    // The mean diameter from the scan export.
    vb::step([&] {
        const auto exportFile = program.folder.path() / "Test.txt";
        const auto number = [&](const char* key) { return vb::Val(GetString("NumericalParameters", key, exportFile)); };
        const double d =
            geometry::meanExtremeDiameter(number("DIAMETER_MM_MIN"), number("DIAMETER_MM_MAX"), number("DIAMETER_MM"));
        label(23, text(xPublicVar::RoundOff(d, 2)));
    });

    // The culet's share of the pavilion depth, by the culet description shown.
    double factor = 0;
    vb::step([&] {
        db::Recordset rs;
        rs.open(program.engines.databases().labConnection(2),
                "select Culet_Pav_Fac from CULET_DESCRIPTION where Description=?",
                {shownText(program.gia.result, &GiaPanel::culetWord, [&] { return window.caption("CuletDesc"); })});
        if (!rs.isEOF()) factor = vb::Val(rs.field(0).toText());
    });

    // FacetWare pavilion depth and total height.
    vb::step([&] {
        const double pavilion = tables.FormatPavilion(p[4], 2);
        gia.FacetWarePavilionDepth = xPublicVar::RoundOff((100 - factor) * 0.5 * std::tan(pavilion * degToRad), 1);
        label(13, text(gia.FacetWarePavilionDepth));
    });
    vb::step([&] {
        const double total = vb::Val(shown(12)) + vb::Val(shown(13)) + vb::Val(shown(5));
        gia.FacetWareTotalHeight = total;
        window.setBoxText("FWTht", text(total));
        label(14, window.boxText("FWTht"));
    });

    // Grades and painting beside the screen.
    vb::step([&] { label(15, mainwin::finalGradeCaption(program)); });
    vb::step([&] { label(18, window.caption("pat_grade")); });
    vb::step([&] { label(11, gia.DigPaintText); });
    vb::step([&] { label(16, mainwin::boxText(program, 47)); });
    vb::step([&] { label(19, window.caption("DIG_PAINT_CRN")); });
    vb::step([&] { label(20, mainwin::boxText(program, 48)); });
    vb::step([&] { label(21, window.caption("DIG_PAINT_PAV")); });

    // The list of further values.
    vb::step([&] {
        form.Lview.clearItems();
        const std::pair<const char*, std::string> rows[] = {
            {"Table Size(%)", text(xPublicVar::RoundOff(vb::Val(p[2]), 2))},
            {"Crown Angle(°)", text(tables.FormatCrown(p[7], 2))},
            {"Pavilion Angle(°)", text(tables.FormatPavilion(p[4], 2))},
            {"Star(%)", text(gia.FacetWareStar)},
            {"Lower Half(%)", text(gia.FacetWareLower)},
            {"Girdle Min", engine.GrdMnDesc},
            {"Girdle Max", engine.GrdMxDesc},
            {"Culet Size", engine.CuletDesc},
            {"Polish", "-"},
            {"Symmetry", mainwin::symmetryClassText(program)},
            {"Girdle Thickness(%)", text(girdleHalf)},
            {"Total Depth(%)", text(xPublicVar::RoundOff(vb::Val(p[31]), 1))},
            {"Girdle Thickness GIA(%)", window.boxText("FWGrd")},
            {"Total Depth GIA(%)", window.boxText("FWTht")},
        };
        for (const auto& [caption, value] : rows) form.Lview.addItem(caption).setSubItems(1, value);
    });

    // Shown once; later runs only fill it.
    if (gia.FacetWareFormShown) return;
    gia.FacetWareFormShown = true;
    form.Show(forms::ShowMode::Modal);
}

void Image9_DblClick(Program& program) {
    if (program.input.SemiPolishedFlag != 0)
        program.dialogs().msgBox({" GIA FACETWARE CAN NOT ESTIMATE CORRECTLY GRADE FOR SEMI POLISH DIAMOND ",
                                  platform::MsgBoxButtons::OKOnly, platform::MsgBoxIcon::None, 1,
                                  std::string("SEMI POLISH DIAMOND")});
    platform::runHookOrSay(program.folder, program.dialogs(), "GIA_FW.bat", "GIA FacetWare");
}

}  // namespace facetrix
