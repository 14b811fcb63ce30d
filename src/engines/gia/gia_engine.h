// The GIA-family cut grade engines: MainGIA (laboratory database 2, with the grade grid)
// and MainIIDGR (laboratory database 7). A caller hands FindGrade the stone's values as
// texts and reads serials, class names, colours and descriptions from the public fields.
#pragma once

#include "common/gia_result.h"
#include "common/lab_result.h"
#include "common/laboratory.h"
#include "engines/gia/cut_downgrades.h"
#include "engines/gia/export_values.h"
#include "engines/gia/gia_grid.h"
#include "engines/gia/gia_lab_tables.h"
#include "engines/symmetry_ladders.h"
#include "input/stone_params.h"
#include "platform/db/recordset.h"
#include "vb/variant.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace facetrix {

struct Program;
class GradedStone;

// The twenty values FindGrade takes, in its parameters' order.
using GiaInputs = std::array<std::string, 20>;

// Fields and operations both engines share. Every field is a text unless noted: serials
// as whole-number texts ("0" best), colours as the decimal text of the colour number.
class GiaFamilyEngine {
public:
    virtual ~GiaFamilyEngine() = default;
    GiaFamilyEngine(const GiaFamilyEngine&) = delete;
    GiaFamilyEngine& operator=(const GiaFamilyEngine&) = delete;

    // The results of the last grading: the proportion grade, the overall serial and
    // colour, the sub-grades, with the serials and names as first looked up, before any
    // downgrade, that the panel shows, and the six girdle readings with their words,
    // colours and bands; the girdle description grade is FinalGirdle.
    LabResult result;
    double LowerFacetValue = 0, StarFacetValue = 0;
    std::string Table, Pavilion, Crown;
    std::string bestClassName;
    std::string eDigPaint;
    vb::Variant StrictColor;
    // Work recordset of the single-row lookups.
    db::Recordset Rec;

    // The proportion serial of a table, pavilion and crown; "-1" when the lookup failed.
    std::string AGSGClass(double Tbl, const std::string& Pav, const std::string& Crn);
    // The grade routine; LGClass (LiClass for IIDGR) runs it with its errors ignored.
    virtual std::string LGIAClass() = 0;
    // Grades the stone: returns the name of its final cut class, "" when the grading
    // database is missing.
    std::string FindGrade(const std::string& pTable, const std::string& pPavilion, const std::string& pCrown,
                          const std::string& pBezelMin, const std::string& pBezelMax, const std::string& pNarrowMin,
                          const std::string& pNarrowMax, const std::string& pBoneMin, const std::string& pBoneMax,
                          const std::string& pCuletPC, const std::string& pSpread,
                          const std::string& pLengthGirdleFacet, const std::string& pStar,
                          const std::string& pGIRDLE_WAVY, const std::string& pDIG_PAINT_PAV,
                          const std::string& pDIG_PAINT_CRN, const std::string& pTotalHeight,
                          const std::string& pDigPaint, const std::string& pGirdleThickness,
                          const std::string& pTotalHeight_GIA);
    std::string FindGrade(const GiaInputs& in);
    // Grades a stone handed to it, not the stone shown: in are its values as the laboratory's
    // reading forms them; the grade grid, the girdle description, the painting, the symmetry and
    // IIDGR's extremes read the stone, and what the grading works out beside its grade (the grid
    // cell, the FacetWare roundings, the notes, the spread, the symmetry grade) stays in the
    // engine: the window's figures remain the stone shown's.
    std::string FindGrade(const GradedStone& stone, const GiaInputs& in);
    virtual void AllClassName() = 0;
    int GirdleDescClass_Ivro(std::string& A, std::string& B, std::string& C);
    virtual void GirdleDescClass() = 0;
    double FWGirdle(double xPav, double xCrn, double xTab, double xThta);
    double FWTotalHeight(double xPav, double xCrn, double xTab, double xThta);
    SuggestionArray eGetSuggestion(double pTable, double pPavilion, double pCrown, double pDiameter, double pStar,
                                   int16_t cGrade, int16_t sLabs, int16_t sField);
    double eAutoSuggestion(double pTable, double pPavilion, double pCrown, double pCrownH, double pDiameter,
                           double pStar, int16_t cGrade, int16_t sLabs, int16_t sField, int16_t sDeduction);
    void Decr_TotalHgt_AtLAst(bool flag);
    void Decr_TotalHgt_AtFinal(bool flag);
    std::string Strict(float Gserial, float Aserial);
    // The graded stone's GIA symmetry grade from its scan export into SymGrade (the stone
    // shown's) or the engine's own.
    void symmet();

    int lab() const { return lab_; }

protected:
    GiaFamilyEngine(Program& program, int lab) : result(lab), program_(program), lab_(lab) {}

    // The engine's own grading-database services, created on first use.
    GiaLabTables& fnc();
    // The grade entry that FindGrade runs: LGClass or LiClass.
    virtual std::string gradeEntry() = 0;
    virtual double snapPavilion(const std::string& value) = 0;
    virtual void beforeGrade() {}
    // The ladder of the diameter deviation: findg1 for GIA, findg4 for IIDGR.
    virtual int16_t diameterLadder(float value) const = 0;

    // Name and colour lookups that leave their target as it was when they fail.
    void nameOf(std::string& target, const std::string& serial);
    void colourOf(std::string& target, const std::string& serial);
    // The steps of the girdle description both engines share (descriptions, colours,
    // band IDs, thickest and thinnest).
    void describeSixGirdles();
    // The girdle description grade of a pair of bands into FinalGirdle's serial; kept
    // when the table has no row for the pair.
    void gradeGirdlePair(int16_t thin, int16_t thick);
    // The key of a girdle value in GIRDLE_DESC_CLASS: its built-in girdle-thickness band
    // less one (0 Extremely Thin ... 7 Extremely Thick).
    int16_t builtInGirdleKey(double value);
    // The girdle description rule of the cut grade: the GIRDLE_DESC_CLASS class of the
    // narrow minimum and maximum (entries 26 and 28 of the stone); 0 when the table has no row.
    int16_t narrowGirdleClass();
    int16_t girdleThin_ = 0, girdleThick_ = 0;
    // Leaves the engine without a grade: every serial, name, colour and girdle
    // description emptied, so nothing of an earlier stone is read as this one's; and
    // FindGrade names nothing afterwards.
    void clearGrade();
    bool gradeFault_ = false;
    // The text of the main window's parameter box TeBox(index).
    std::string boxText(int index) const;

    // The stone being graded: the one handed to FindGrade, else the stone shown, which the
    // window's grading and the recut search's trials grade from the program's state.
    bool gradesStoneShown() const { return handed_ == nullptr; }
    const ParamArray& gradedValues() const;
    // Its entry index as the grading reads it: a value of a stone handed, else the text of the
    // main window's box.
    std::string shownOrHandedText(int index) const;
    bool recutValues() const;
    int16_t semiPolished() const;
    bool measured() const;
    bool carbonExport() const;
    ExportValues exportValues() const;
    // Where the grading leaves what it works out beside its grade: the window's for the stone
    // shown, which is told of new notes; the engine's own for a stone handed to it.
    GiaGradingFigures& figures();
    GiaResult& notes();
    void notesWritten();
    double& spread();
    vb::Variant& symGrade();

    // The downgrade rules both engines share, run in this order after their own: the
    // girdle description of the narrow minimum and maximum, the culet size, digging and
    // painting, symmetry. Each raises run.running to the grade it allows and writes its
    // rule serial when that is worse than run.start.
    void girdleDescriptionRule(CutDowngrades& run);
    void culetSizeRule(CutDowngrades& run);
    void diggingPaintingRule(CutDowngrades& run);
    void symmetryRule(CutDowngrades& run);
    // Where the engines differ in those rules: what they do with the girdle description
    // class besides, the painting angles they grade (one decimal), and whether symmetry
    // counts for the stone.
    virtual void showGirdleDescriptionClass(int16_t) {}
    virtual PaintingAngles paintingAngles() = 0;
    virtual bool symmetryCounts() const = 0;
    // The class name of a serial; empty when the lookup fails.
    std::string className(int16_t serial);
    // A downgrade's text: the lead-in, the class it names, the middle, the name of the
    // class the rules started from, and the ending.
    std::string explanation(const CutDowngrades& run, const std::string& leadIn, int16_t named,
                            const std::string& middle, const std::string& ending);

    Program& program_;
    int lab_;

private:
    std::unique_ptr<GiaLabTables> fnc_;
    const GradedStone* handed_ = nullptr;
    GiaGradingFigures handedFigures_;
    GiaResult handedNotes_;
    double handedSpread_ = 0;
    vb::Variant handedSymGrade_;
};

class MainGIA : public GiaFamilyEngine {
public:
    explicit MainGIA(Program& program) : GiaFamilyEngine(program, lab::GIA) {}

    std::string LGIAClass() override;
    std::string LGClass();
    void AllClassName() override;
    void GirdleDescClass() override;

protected:
    std::string gradeEntry() override { return LGClass(); }
    double snapPavilion(const std::string& value) override;
    int16_t diameterLadder(float value) const override;
    // The girdle description class on the label Girdle and in FinalGirdle's serial.
    void showGirdleDescriptionClass(int16_t serial) override;
    // Zero for a semi-polished stone.
    PaintingAngles paintingAngles() override;
    bool symmetryCounts() const override;

private:
    // The steps of LGIAClass. A file missing at the preparation or a grid that cannot
    // be read leaves the stone without a grade (giveNoGrade) and ends the grading.
    bool prepareGrid();
    void giveNoGrade(const std::string& message);
    // The grid proportions of the stone: edges nudged (in the stone shown's values, which keep
    // them), then snapped to the grid steps.
    void snapGridProportions();
    // The grade digit of the stone's grid cell, '5' for a proportion out of range.
    std::optional<char> gridCell(const GiaRangeResult& range);
    // ClassGIA and Class from the grid digit, shown on the main window; the rules start there.
    CutDowngrades showGridGrade(const GiaRangeResult& range, char cell);
    // The serials shown beside the grade, which do not enter it.
    void lookUpShownSerials();
    // The girdle-thickness rules only GIA has.
    void thinGirdleRule(CutDowngrades& run);
    void thickGirdleRule(CutDowngrades& run);
    void totalHeightRule(CutDowngrades& run);
    double totalDepthTenths();
    // What a girdle-thickness rule does with the grade it allows: raises the running
    // serial and, when it is worse than the start, writes it into the girdle and total
    // depth serials and explains it.
    void limitByGirdle(CutDowngrades& run, int16_t serial, const char* leadIn);
    // The explanation on the main window, GiaCutSerial and Class; the final class name.
    std::string finishGrade(const GiaRangeResult& range, const CutDowngrades& run);

    bool gridReady_ = false;
    GiaGridAxes axes_;
};

class MainIIDGR : public GiaFamilyEngine {
public:
    // Besides the family's sub-grades, IIDGR grades Table, CrownAngle, CrownHeight and
    // PavilionAngle from the scan export (PavilionDepth stays empty), gives its bone girdle's
    // description as GirdleBone's word, and its final class colour as the result's colour.
    explicit MainIIDGR(Program& program) : GiaFamilyEngine(program, lab::IIDGR) {}

    std::string LGIAClass() override;
    std::string LiClass();
    void AllClassName() override;
    void GirdleDescClass() override;

    // What may name the class of a grading's proportions in place of its base serial (the
    // laboratory's combinations): asked once, after the base serial, with the engine holding
    // that grading's inputs and the serial of its proportion class (none for a table not
    // graded); the serial it gives is the proportions' class, and the downgrade rules follow
    // from it. Set by the reading for its one grading (gradeIidgrReading); a grading without
    // one keeps its base serial.
    std::function<std::optional<int16_t>(const MainIIDGR&, std::optional<int16_t> proportionsSerial)> proportionsNamed;

protected:
    std::string gradeEntry() override { return LiClass(); }
    double snapPavilion(const std::string& value) override;
    void beforeGrade() override { result[gradeItem::PaintSum].value = std::string("0"); }
    int16_t diameterLadder(float value) const override;
    // Also kept in GiaRoundedParams.
    PaintingAngles paintingAngles() override;
    bool symmetryCounts() const override;

private:
    // The steps of LGIAClass before the shared rules: the eleven sub-grades from the
    // scan export, the worst of them, and the base serial (the worse of that and the
    // proportion serial).
    void gradeExportSubGrades();
    int16_t worstExportSubGrade();
    int16_t baseSerial(int16_t worstSubGrade);
    // The base serial, or the class proportionsNamed gives for the grading's proportions,
    // which then stands as their class (the table's sub-grade) and as the base.
    int16_t proportionsClass(int16_t base);
};

// The digging/painting class of a crown (which 0), pavilion (1) or sum (2) value with
// one decimal; start when the value lies beyond -99 or 99.
int16_t giaPaintClass(double value, int which, int16_t start);
// The band number that the last built-in girdle or culet description left; 0 before any.
double lastDescriptionBand(Program& program);

// The five-step rule of star and lower-half lengths: the value rounded to a whole
// number, then moved to a multiple of 5 (remainders 3 and 4 up); the remainder is kept.
double fiveStep(double value, double& remainder);

}  // namespace facetrix
