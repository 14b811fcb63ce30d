// What the recut search asks of the rest of the program when it regrades: the main
// window's derivation and regrade, the GIA engine's fields after it, the selected
// laboratory's suggestion and the GIA engine's two total-height steps. The program's
// own implementation calls the interactive grading and the engines; tests put a
// grading of their own in place (RecutState::useGrading).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace facetrix {

struct Program;

class RecutGrading {
public:
    virtual ~RecutGrading() = default;

    // frmgrading.UpdateData with ChangedParamIndex as the caller set it: derives the
    // linked values and, with full, regrades every laboratory.
    virtual void UpdateData(bool full) = 0;
    // frmgrading.Update_Manual for the one value ChangedParamIndex names, as an arrow's press
    // takes it: its linked values follow, every value under a lock keeps its value, regrade.
    virtual void takeOneValue() = 0;
    // frmgrading.FindClass: regrades every laboratory and shows the selected one.
    virtual void FindClass() = 0;

    // Fields of the single GIA engine after the last grading: Class (0 EX to 4),
    // ClassGIA, and the digging/painting serials of crown and pavilion.
    virtual std::string giaClass() = 0;
    virtual std::string giaClassGIA() = 0;
    virtual std::string digPaintCrownSerial() = 0;
    virtual std::string digPaintPavilionSerial() = 0;

    // The class serial of a table-lookup engine's last grading: ClassAGS of AGS (0)
    // and AGS Gold (1), ClassGIA of HRD Hearts & Arrows (3).
    virtual std::string labClass(int16_t cutLab) = 0;
    // eAutoSuggestion of the single engine of laboratory cutLab (0 AGS, 1 AGS Gold,
    // 2 GIA, 3 HRD Hearts & Arrows, 7 IIDGR), which sets fBox. The result as text: the
    // table-lookup engines' own text, the GIA family's number in general number format.
    virtual std::string eAutoSuggestion(int16_t cutLab, double pTable, double pPavilion, double pCrown, double pCrownH,
                                        double pDiameter, double pStar, int16_t cGrade, int16_t sLabs, int16_t sField,
                                        int16_t sDeduction) = 0;
    // MainGIA.Decr_TotalHgt_AtLAst and Decr_TotalHgt_AtFinal.
    virtual void Decr_TotalHgt_AtLAst(bool flag) = 0;
    virtual void Decr_TotalHgt_AtFinal(bool flag) = 0;
};

// The program's own: the interactive grading, the engines and the GIA engine.
std::unique_ptr<RecutGrading> makeProgramRecutGrading(Program& program);

}  // namespace facetrix
