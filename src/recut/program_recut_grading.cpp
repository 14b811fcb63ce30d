// The recut search's grading on the running program: the main window's UpdateData and
// FindClass, the single GIA engine's fields and steps, and the laboratories' single
// engines for the suggestions. The suggestion window the engines report fBox to is
// followed for the length of each call, so that fBox is known to the search.

#include "common/grading_state.h"
#include "common/lab_result.h"
#include "common/laboratory.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "grading/grading_dispatch.h"
#include "grading/lab_results.h"
#include "grading/linked_values.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "program.h"
#include "recut/recut_grading.h"
#include "vb/number.h"

#include <memory>

namespace facetrix {

namespace {

// Passes the engines' calls on to the main window's own suggestion side when there is
// one; fBox is also kept in the interactive grading's state, where the search reads it.
class FollowedSuggestionWindow final : public SuggestionWindow {
public:
    // inner may be null. Each call then falls back on the program itself, or is dropped where the
    // program has no place for the value.
    FollowedSuggestionWindow(Program& program, SuggestionWindow* inner) : program_(program), inner_(inner) {}

    // Written to the grading state in both cases, because the search reads fBox there and not from
    // the window.
    void setFBox(int16_t value) override {
        program_.grading.fBox = value;
        if (inner_) inner_->setFBox(value);
    }
    // Without an inner window the value is dropped, as in setEsCrn; nothing else here keeps it.
    void setEsPav(double value) override {
        if (inner_) inner_->setEsPav(value);
    }
    void setEsCrn(double value) override {
        if (inner_) inner_->setEsCrn(value);
    }
    void setBoxText(int index, const std::string& text) override {
        if (inner_)
            inner_->setBoxText(index, text);
        else
            mainwin::setBoxText(program_, index, text);
    }
    void setChangedParamIndex(int16_t index) override {
        if (inner_)
            inner_->setChangedParamIndex(index);
        else
            program_.grading.ChangedParamIndex = index;
    }
    // Without an inner window the derivation runs for the ChangedParamIndex set last, so
    // setChangedParamIndex has to come before it.
    void UpdateData(bool full) override {
        if (inner_) return inner_->UpdateData(full);
        stepUpdateData(program_, full);
    }
    void SetAutoData(int16_t index, double value) override {
        if (inner_) return inner_->SetAutoData(index, value);
        setAndDerive(index, value);
    }
    // The index arrives as a float and is cut to a whole number before it selects the parameter.
    void UpdateFieldData(float arrIndex, double xValue) override {
        if (inner_) return inner_->UpdateFieldData(arrIndex, xValue);
        setAndDerive(static_cast<int>(arrIndex), xValue);
    }
    void SetData(int16_t index, double valu) override {
        if (inner_) return inner_->SetData(index, valu);
        setAndDerive(index, valu);
    }

private:
    // Stores the value as text, names it as the changed one and derives the linked values without
    // a full regrade. The index must be set before stepUpdateData, or the derivation would start
    // from the value named earlier. An index outside StoneParams throws from at(), a negative one
    // too, since the cast makes it huge.
    void setAndDerive(int index, double value) {
        program_.input.StoneParams.at(static_cast<size_t>(index)) = vb::CStr(value);
        program_.grading.ChangedParamIndex = index;
        stepUpdateData(program_, false);
    }

    Program& program_;
    SuggestionWindow* inner_;
};

// Keeps no results of its own: every getter reads the engine or the shown result at the moment of
// the call, so a class is current only after the grading that should produce it has run.
class ProgramRecutGrading final : public RecutGrading {
public:
    explicit ProgramRecutGrading(Program& program) : program_(program) {}

    void UpdateData(bool full) override { stepUpdateData(program_, full); }
    // ChangedParamIndex must already name the value, as no index is passed here.
    void takeOneValue() override { Update_Manual(program_, ManualChange::OneValue); }
    // The qualification is needed: inside the class the plain name finds this member and not the
    // free function.
    void FindClass() override { facetrix::FindClass(program_, 1); }

    // The serial of the whole result; the three getters below read single items of the same
    // result.
    std::string giaClass() override { return gia().result.serial; }
    std::string giaClassGIA() override { return gia().result[gradeItem::Proportions].serial; }
    std::string digPaintCrownSerial() override { return gia().result[gradeItem::PaintCrown].serial; }
    std::string digPaintPavilionSerial() override { return gia().result[gradeItem::PaintPavilion].serial; }

    // Gives the proportions serial for the three table-lookup laboratories. Any other laboratory,
    // GIA and IIDGR included, gives an empty text, so a caller must take GIA's class from
    // giaClass.
    std::string labClass(int16_t cutLab) override {
        switch (cutLab) {
            case lab::AGS:
            case lab::AGSGold:
            case lab::HRDHeartsArrows:
                return shownResult(program_, cutLab)[gradeItem::Proportions].serial;
            default:
                return std::string();
        }
    }

    std::string eAutoSuggestion(int16_t cutLab, double pTable, double pPavilion, double pCrown, double pCrownH,
                                double pDiameter, double pStar, int16_t cGrade, int16_t sLabs, int16_t sField,
                                int16_t sDeduction) override {
        GradingHost& host = program_.engines.host();
        SuggestionWindow* inner = host.window;
        // Wraps whatever window the host has now, so the engine's calls still reach it while fBox
        // is copied to the grading state.
        FollowedSuggestionWindow followed(program_, inner);
        host.window = &followed;
        // Puts the host's window back on every way out, also when an engine throws. Without it the
        // host would keep a pointer to a local object that is gone. It is declared after followed
        // and therefore destroyed first, so the pointer is reset while followed still exists.
        struct Restore {
            GradingHost& host;
            SuggestionWindow* inner;
            ~Restore() { host.window = inner; }
        } restore{host, inner};
        switch (cutLab) {
            case lab::AGS:
                return program_.engines.AGSEngine().eAutoSuggestion(pTable, pPavilion, pCrown, pCrownH, pDiameter,
                                                                    pStar, cGrade, sLabs, sField, sDeduction);
            case lab::AGSGold:
                return program_.engines.AGSGoldEngine().eAutoSuggestion(pTable, pPavilion, pCrown, pCrownH, pDiameter,
                                                                        pStar, cGrade, sLabs, sField, sDeduction);
            case lab::HRDHeartsArrows:
                return program_.engines.HAEngine().eAutoSuggestion(pTable, pPavilion, pCrown, pCrownH, pDiameter, pStar,
                                                                   cGrade, sLabs, sField, sDeduction);
            case lab::GIA:
                // The GIA family returns a number, turned into text here to share the return type
                // with the table-lookup engines, whose text passes unchanged.
                return vb::CStr(gia().eAutoSuggestion(pTable, pPavilion, pCrown, pCrownH, pDiameter, pStar, cGrade,
                                                      sLabs, sField, sDeduction));
            case lab::IIDGR:
                return vb::CStr(program_.gia.IIDGREngine(program_).eAutoSuggestion(
                    pTable, pPavilion, pCrown, pCrownH, pDiameter, pStar, cGrade, sLabs, sField, sDeduction));
            default:
                return std::string();
        }
    }

    void Decr_TotalHgt_AtLAst(bool flag) override { gia().Decr_TotalHgt_AtLAst(flag); }
    void Decr_TotalHgt_AtFinal(bool flag) override { gia().Decr_TotalHgt_AtFinal(flag); }

private:
    // Asked for anew at each use instead of being kept as a member, so no engine reference is held
    // between calls.
    MainGIA& gia() { return program_.gia.GIAEngine(program_); }
    Program& program_;
};

}  // namespace

// The returned object holds a reference to program, which must outlive it.
std::unique_ptr<RecutGrading> makeProgramRecutGrading(Program& program) {
    return std::make_unique<ProgramRecutGrading>(program);
}

}  // namespace facetrix
