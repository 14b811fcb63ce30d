// A stone as a grading is handed it: the values its laboratories grade and what the GIA-family
// laboratories read of it beside them (the scan export of its extremes and symmetry, the kind
// of that export, whether a recut search drives its values). The roads that grade a stone
// other than the one shown (the pair rows of the stone as recorded beside a recut proposal, a
// recut plan, the grade export's blocks) hand one to the laboratory's reading; the stone shown
// stays in the window's state, which no such grading changes.
#pragma once

#include "input/stone_params.h"
#include "platform/ini.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace facetrix {

struct Program;

class GradedStone {
public:
    // A stone of its own values.
    explicit GradedStone(ParamArray values);
    // A stone whose values stay where they are (the stone shown's, the stone as recorded's)
    // while it is graded.
    static GradedStone readingOf(const ParamArray& values);

    // The values the laboratories grade, as their tiles take a stone.
    const ParamArray& values() const { return *values_; }
    // The values laboratory lab grades: GIA its own set where the stone has one.
    const ParamArray& valuesFor(int lab) const;
    // GIA grades this set of the stone (its GIA-rounded set) in place of its values.
    void giaGrades(ParamArray values);

    // The lines of its scan export, which IIDGR's extremes and the GIA-family symmetry read;
    // none: the scan export of the stone shown, or for a stone without one its own values.
    const std::vector<platform::ProfileEntry>* exportEntries() const { return exportEntries_.get(); }
    void readsExport(std::vector<platform::ProfileEntry> entries);

    // It was measured by a scan, whose extremes and symmetry it has (a stone opened from a
    // stone file has none).
    bool measured = false;
    // Its export is of the newer generation, read by its own keys.
    bool carbonExport = false;
    // 1 for a semi-polished stone.
    int16_t semiPolished = 0;
    // A recut search drives its values: its symmetry lowers no GIA-family grade.
    bool recutValues = false;
    // The girdle thickness the grader's entry by hand worked out for it, which GIA and IIDGR
    // take as its FacetWare girdle; "" for none.
    std::string manualGirdleThickness;

private:
    GradedStone() = default;

    std::shared_ptr<const ParamArray> own_, gia_;
    const ParamArray* values_ = nullptr;
    std::shared_ptr<const std::vector<platform::ProfileEntry>> exportEntries_;
};

// Values of the program's stone (the stone shown's, or the stone as recorded's) as its gradings
// read them, in place: its scan export, the kind of that export, its finish and whether the
// recut search drives the values the program's.
GradedStone programStone(const Program& program, const ParamArray& values);
// Values of its own read so (the grade data's row of the stone the program imported).
GradedStone programStoneOf(const Program& program, ParamArray values);

}  // namespace facetrix
