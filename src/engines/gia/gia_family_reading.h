// What the GIA-family laboratories grade of a stone: the twenty arguments of their engine
// formed from the stone's parameter array, and for IIDGR the laboratory combinations that
// name a grade. The laboratory's tile and its pair rows on either window grade through
// these, so each gives the stone one grade (docs/rules.md, "One reading per laboratory").
// GIA's reading of a stone is its GIA-rounded set where it has one: the stone shown's is in
// the parameter array while the window grades GIA; a stone handed to a grading carries its own
// (GradedStone::valuesFor).
#pragma once

#include "input/input_state.h"
#include "input/stone_params.h"

#include <string>
#include <vector>

namespace facetrix {

struct Program;
class GiaFamilyEngine;
class GradedStone;
class MainIIDGR;

// The whole table, the seventeen entries after it as they stand ("-" included; the crown
// height's deviation along the bones twice, as the girdle's wave and as the digging and
// painting switch), the girdle thickness of the manual entry and no FacetWare total
// height: the main window's box shows that figure but keeps none for the grading.
std::string gradeGiaFamilyReading(GiaFamilyEngine& engine, const ParamArray& stone, const std::string& girdleThickness);
// The same of a stone handed to the engine, not the stone shown, with its own manual girdle:
// the engine reads that stone alone and leaves the window's state as it found it.
std::string gradeGiaFamilyReading(GiaFamilyEngine& engine, const GradedStone& stone);

// IIDGR's grade of a stone its engine has just graded to `engineGrade`: a laboratory
// combination whose table, pavilion and crown texts, star and lower half and girdle (the
// bezel girdle to the nearest half per cent) are the grading's names it, where that name
// is not the one of the grading's proportion class; the last such record decides. A
// grading that gave no grade takes none from a combination. Every condition is read for
// every record, so a record whose star, lower half or girdle is no number fails.
std::string combinedIidgrGrade(Program& program, const MainIIDGR& engine, const std::string& engineGrade,
                               const ParamArray& stone, const std::vector<CombinationRecord>& combinations);

// IIDGR's reading of a stone: its engine's grading and the laboratory combinations. With
// combinations that could not be read whole (`combinationFault`) IIDGR grades nothing: the
// failure names them and the engine is not run.
std::string gradeIidgrReading(Program& program, MainIIDGR& engine, const ParamArray& stone,
                              const std::string& girdleThickness, const std::vector<CombinationRecord>& combinations,
                              const std::string& combinationFault);
std::string gradeIidgrReading(Program& program, MainIIDGR& engine, const GradedStone& stone,
                              const std::vector<CombinationRecord>& combinations, const std::string& combinationFault);

}  // namespace facetrix
