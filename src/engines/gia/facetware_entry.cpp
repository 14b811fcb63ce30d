// The FacetWare data entry: the GIA-rounded values put into the parameter array and the
// main window's boxes, the FacetWare figures computed and shown in the window
// "GIA FacetWare 2.2 Data Entry form"; and the command that starts GIA FacetWare.

#include "engines/gia/facetware_entry.h"

#include "common/app_state.h"
#include "common/cut_geometry.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/profile_readers.h"
#include "common/result_panel.h"
#include "common/round_off.h"
#include "engines/engine_state.h"
#include "engines/gia/facetware_window.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_grid.h"
#include "engines/gia/gia_state.h"
#include "engines/table_cache.h"
#include "forms/forms.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "input/stone_params.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/hooks.h"
#include "platform/text_case.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

#include <cmath>
#include <functional>
#include <string>

namespace facetrix {

namespace {

std::string text(double value) { return vb::CStr(value); }

// The culet's share of the pavilion depth by a culet description, from GIA's grading
// database (opened here when no grading has opened it yet); 0 for a description it does
// not hold.
double culetFactor(Program& program, GiaLabTables& tables, const std::string& description) {
    db::Connection& con = tables.connection();
    if (!con.isOpen()) tables.OpenConnection();  // a missing database is told there
    if (!con.isOpen()) return 0;
    const CachedTable& culets = program.engines.databases().tables.table(con, "CULET_DESCRIPTION");
    const size_t word = culets.column("Description"), factor = culets.column("Culet_Pav_Fac");
    for (const auto& row : culets.rows)
        if (!row[word].isNull() && platform::equalsIgnoreCase(row[word].toText(), description))
            return vb::Val(row[factor].toText());
    return 0;
}

// The FacetWare pavilion depth on the snapped pavilion angle, by the culet description
// shown, and the total height of the screen's crown height, pavilion depth and girdle.
void fillHeights(Program& program, GiaLabTables& tables, FrmGiaFCT& form, const std::function<double()>& pavilion) {
    GiaState& gia = program.gia;
    auto label = [&](int index, const std::string& caption) { form.valueLabels[index].setCaption(caption); };
    auto shown = [&](int index) { return form.valueLabels[index].Caption(); };
    double factor = 0;
    vb::step([&] { factor = culetFactor(program, tables, program.grading.labPanels[lab::GIA][panelRow::CuletWord]); });
    vb::step([&] {
        gia.FacetWarePavilionDepth = xPublicVar::RoundOff(geometry::pavilionDepthToCulet(factor, pavilion()), 1);
        label(fctLabel::PavilionDepth, text(gia.FacetWarePavilionDepth));
    });
    vb::step([&] {
        const double total = vb::Val(shown(fctLabel::CrownHeight)) + vb::Val(shown(fctLabel::PavilionDepth)) +
                             vb::Val(shown(fctLabel::GirdleThickness));
        gia.FacetWareTotalHeight = total;
        mainwin::setFacetWareTotalHeight(program, text(total));
        label(fctLabel::TotalHeight, program.grading.panel[panelRow::FacetWareTotalHeight]);
    });
}

}  // namespace

void MnuGiaFacetWareData_Click(Program& program) {
    facetWareEntry(program, program.input.StoneParams, program.input.FacetWareValuesSet);
}

void facetWareEntry(Program& program, ParamArray& p, bool recutValues) {
    GiaState& gia = program.gia;
    auto& rounded = program.input.GiaRoundedParams;
    GiaLabTables tables(program, lab::GIA);
    MainGIA& engine = gia.GIAEngine(program);
    FrmGiaFCT& form = program.forms.get<FrmGiaFCT>(program);
    auto label = [&](int index, const std::string& caption) { form.valueLabels[index].setCaption(caption); };
    auto shown = [&](int index) { return form.valueLabels[index].Caption(); };

    // The GIA-rounded values into the parameter array and the boxes, unless the recut
    // search drives the values or the set is no export's of the stone shown.
    if (!recutValues && program.input.GiaSetsOfStone && !rounded.Diameter.isEmpty()) {
        for (const GiaRoundedSlot& slot : kGiaProportionSlots) {
            // The crown height is worked out from the table and crown angle put in before it.
            if (slot.index == stone::CrownHeight)
                vb::step([&] {
                    rounded.CrownHeight = xPublicVar::RoundOff(
                        geometry::crownHeight(vb::Val(p[stone::Table]), vb::Val(p[stone::CrownAngle])), 2);
                });
            vb::step([&] { p[static_cast<size_t>(slot.index)] = (rounded.*slot.rounded).toText(); });
        }
        // The boxes show the same texts, with their unit.
        for (const GiaRoundedSlot& slot : kGiaProportionSlots)
            vb::step([&] {
                const auto i = static_cast<size_t>(slot.index);
                mainwin::setBoxText(program, slot.index, p[i] + program.input.ParamUnits.at(i));
            });
    }

    // Nudges and the FacetWare roundings of star, table and lower half. The nudges are the
    // FacetWare reading's own: the stone keeps its star and table as they stand.
    std::string star = p[stone::Star], table = p[stone::Table];
    nudgeOffBandEdge(star, vb::Val);
    vb::step([&] { gia.FacetWareStar = fiveStep(vb::Val(star), program.engines.databases().FiveStepRemainder); });
    nudgeOffBandEdge(table, vb::Val);
    vb::step([&] {
        gia.FacetWareLower = fiveStep(vb::Val(p[stone::LowerHalf]), program.engines.databases().FiveStepRemainder);
    });
    vb::step([&] { gia.FacetWareTable = xPublicVar::RoundOff(vb::Val(table), 0); });

    // The parameter screen.
    const double girdleHalf = [&] {
        double g = 0;
        vb::step([&] { g = xPublicVar::RoundOff(2 * vb::Val(p[stone::GirdleBezel]), 0) * 0.5; });
        return g;
    }();
    vb::step([&] { label(fctLabel::Table, text(gia.FacetWareTable)); });
    vb::step([&] { label(fctLabel::CrownAngle, text(tables.FormatCrown(p[stone::CrownAngle], lab::GIA))); });
    vb::step([&] { label(fctLabel::PavilionAngle, text(tables.FormatPavilion(p[stone::PavilionAngle], lab::GIA))); });
    vb::step([&] { label(fctLabel::Star, text(gia.FacetWareStar)); });
    vb::step([&] { label(fctLabel::LowerHalf, text(gia.FacetWareLower)); });
    vb::step([&] { label(fctLabel::GirdleThickness, text(girdleHalf)); });
    vb::step([&] { label(fctLabel::GirdleMin, engine.result.girdleMinWord); });
    vb::step([&] { label(fctLabel::GirdleMax, engine.result.girdleMaxWord); });
    vb::step([&] { label(fctLabel::CuletSize, engine.result[gradeItem::Culet].word); });
    vb::step([&] { label(fctLabel::Polish, std::string("-")); });
    vb::step([&] { label(fctLabel::Symmetry, mainwin::symmetryClassText(program)); });
    vb::step([&] { label(fctLabel::TotalDepth, text(xPublicVar::RoundOff(vb::Val(p[stone::TotalDepth]), 1))); });

    // FacetWare crown height from the label's table and crown angle.
    vb::step([&] {
        label(fctLabel::CrownHeight,
              text(xPublicVar::RoundOff(
                  geometry::crownHeight(vb::Val(shown(fctLabel::Table)), vb::Val(shown(fctLabel::CrownAngle))), 1)));
    });

    // The mean diameter from the scan export; a stone opened from a file has its own in its
    // GIA-rounded set.
    vb::step([&] {
        if (!program.input.GiaSetsOfStone)
            return label(fctLabel::Diameter, text(xPublicVar::RoundOff(rounded.Diameter, 2)));
        const auto exportReading = shownStoneExport(program);
        const auto number = [&](const char* key) {
            return vb::Val(GetString("NumericalParameters", key, exportReading.get()));
        };
        const double d =
            geometry::meanExtremeDiameter(number("DIAMETER_MM_MIN"), number("DIAMETER_MM_MAX"), number("DIAMETER_MM"));
        label(fctLabel::Diameter, text(xPublicVar::RoundOff(d, 2)));
    });

    // FacetWare pavilion depth and total height.
    fillHeights(program, tables, form, [&] { return tables.FormatPavilion(p[stone::PavilionAngle], lab::GIA); });
    program.input.FacetWareFilled = true;

    // Grades and painting beside the screen.
    vb::step([&] { label(fctLabel::FinalGrade, program.grading.labPanels[lab::GIA][panelRow::Overall]); });
    vb::step([&] { label(fctLabel::PatternGrade, program.grading.panel[panelRow::PatternGrade]); });
    vb::step([&] { label(fctLabel::DigPaint, gia.DigPaintText); });
    vb::step([&] { label(fctLabel::CrownPainting, mainwin::boxText(program, stone::CrownPainting)); });
    vb::step([&] { label(fctLabel::CrownPaintingClass, program.gia.result.notes.paintCrownClass); });
    vb::step([&] { label(fctLabel::PavilionPainting, mainwin::boxText(program, stone::PavilionPainting)); });
    vb::step([&] { label(fctLabel::PavilionPaintingClass, program.gia.result.notes.paintPavilionClass); });

    // The list of further values.
    vb::step([&] {
        form.Lview.clearItems();
        const std::pair<const char*, std::string> rows[] = {
            {"Table Size(%)", text(xPublicVar::RoundOff(vb::Val(p[stone::Table]), 2))},
            {"Crown Angle(°)", text(tables.FormatCrown(p[stone::CrownAngle], lab::GIA))},
            {"Pavilion Angle(°)", text(tables.FormatPavilion(p[stone::PavilionAngle], lab::GIA))},
            {"Star(%)", text(gia.FacetWareStar)},
            {"Lower Half(%)", text(gia.FacetWareLower)},
            {"Girdle Min", engine.result.girdleMinWord},
            {"Girdle Max", engine.result.girdleMaxWord},
            {"Culet Size", engine.result[gradeItem::Culet].word},
            {"Polish", "-"},
            {"Symmetry", mainwin::symmetryClassText(program)},
            {"Girdle Thickness(%)", text(girdleHalf)},
            {"Total Depth(%)", text(xPublicVar::RoundOff(vb::Val(p[stone::TotalDepth]), 1))},
            {"Girdle Thickness GIA(%)", program.grading.panel[panelRow::GiaGirdleThickness]},
            {"Total Depth GIA(%)", program.grading.panel[panelRow::FacetWareTotalHeight]},
        };
        for (const auto& [caption, value] : rows) form.Lview.addItem(caption).setSubItems(1, value);
    });

    // Shown once; later runs only fill it.
    if (gia.FacetWareFormShown) return;
    gia.FacetWareFormShown = true;
    form.Show(forms::ShowMode::Modal);
}

void refreshFacetWareHeights(Program& program) {
    if (!program.input.FacetWareFilled) return;
    GiaLabTables tables(program, lab::GIA);
    FrmGiaFCT& form = program.forms.get<FrmGiaFCT>(program);
    // The pavilion angle as the data entry snapped it.
    fillHeights(program, tables, form, [&] { return vb::Val(form.valueLabels[fctLabel::PavilionAngle].Caption()); });
}

void openGiaFacetWare(Program& program) {
    if (program.input.SemiPolishedFlag != 0)
        program.dialogs().msgBox({" GIA FACETWARE CAN NOT ESTIMATE CORRECTLY GRADE FOR SEMI POLISH DIAMOND ",
                                  platform::MsgBoxButtons::OKOnly, platform::MsgBoxIcon::None, 1,
                                  std::string("SEMI POLISH DIAMOND")});
    platform::runHookOrSay(program.folder, program.dialogs(), "GIA_FW.bat", "GIA FacetWare");
}

void Image9_DblClick(Program& program) { openGiaFacetWare(program); }

}  // namespace facetrix
