// The GIA engine as the grading-database services see it: the proportion serial, a
// regrade of the stone as it stands, its classes and sub-grade serials, and the range
// suggestions. Put into the grading host when the GIA engine is made.
#pragma once

#include "engines/gia/gia_engine.h"
#include "engines/grading_host.h"

namespace facetrix {

class GiaEngineTrials final : public GiaTrialGrader {
public:
    explicit GiaEngineTrials(MainGIA& engine) : engine_(engine) {}

    std::string AGSGClass(double Tbl, const std::string& Pav, const std::string& Crn) override {
        return engine_.AGSGClass(Tbl, Pav, Crn);
    }
    std::string LGIAClass() override { return engine_.LGIAClass(); }
    std::string Class() const override { return engine_.result.serial; }
    std::string ClassGIA() const override { return engine_.result[gradeItem::Proportions].serial; }
    SuggestionArray eGetSuggestion(double pTable, double pPavilion, double pCrown, double pDiameter, double pStar,
                                   int16_t cGrade, int16_t sLabs, int16_t sField) override {
        return engine_.eGetSuggestion(pTable, pPavilion, pCrown, pDiameter, pStar, cGrade, sLabs, sField);
    }
    std::string SubGradeSerial(const std::string& field) const override;

private:
    MainGIA& engine_;
};

}  // namespace facetrix
