// A stone handed to a grading.

#include "input/graded_stone.h"

#include "common/laboratory.h"
#include "input/input_state.h"
#include "program.h"

#include <utility>

namespace facetrix {

// own_ is declared before values_ and so is initialised first. Copies of the stone share the
// array, which keeps values_ valid in each.
GradedStone::GradedStone(ParamArray values)
    : own_(std::make_shared<const ParamArray>(std::move(values))), values_(own_.get()) {}

// Nothing is copied and own_ stays empty: the caller's array must outlive this stone and its
// copies.
GradedStone GradedStone::readingOf(const ParamArray& values) {
    GradedStone stone;
    stone.values_ = &values;
    return stone;
}

// Without a call to giaGrades, GIA gets the same values as the other laboratories.
const ParamArray& GradedStone::valuesFor(int lab) const { return lab == lab::GIA && gia_ ? *gia_ : *values_; }

// Copies of the stone made earlier keep the set they had.
void GradedStone::giaGrades(ParamArray values) { gia_ = std::make_shared<const ParamArray>(std::move(values)); }

void GradedStone::readsExport(std::vector<platform::ProfileEntry> entries) {
    exportEntries_ = std::make_shared<const std::vector<platform::ProfileEntry>>(std::move(entries));
}

namespace {

GradedStone readAsTheProgramsStone(const Program& program, GradedStone stone) {
    const InputState& in = program.input;
    stone.measured = stoneHasScanExport(in);
    stone.carbonExport = in.IsCarbonExport;
    stone.semiPolished = in.SemiPolishedFlag;
    stone.recutValues = in.FacetWareValuesSet;
    return stone;
}

}  // namespace

// Borrows values, so they must outlive the result; programStoneOf takes them over.
GradedStone programStone(const Program& program, const ParamArray& values) {
    return readAsTheProgramsStone(program, GradedStone::readingOf(values));
}

GradedStone programStoneOf(const Program& program, ParamArray values) {
    return readAsTheProgramsStone(program, GradedStone(std::move(values)));
}

}  // namespace facetrix
