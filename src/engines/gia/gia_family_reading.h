// What the GIA-family laboratories grade of a stone: the twenty arguments of their engine
// formed from the stone's parameter array, and for IIDGR the laboratory combinations that
// name the class of its proportions. The laboratory's tile and its pair rows on either
// window grade through these, so each gives the stone one grade (docs/rules.md, "One
// reading per laboratory").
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

// IIDGR's reading of a stone: its engine's grading, in which a laboratory combination that
// holds the stone's table, pavilion and crown texts, star and lower half and girdle (the
// bezel girdle to the nearest half per cent) names the class of its proportions where that
// is not the one the engine found; the stone's downgrades (girdle description, culet size,
// digging and painting, symmetry) still lower it. A record whose star, lower half or girdle
// is no number fails the reading. With combinations that could not be read whole
// (`combinationFault`) IIDGR grades nothing: the failure names them and the engine is not
// run.
std::string gradeIidgrReading(Program& program, MainIIDGR& engine, const ParamArray& stone,
                              const std::string& girdleThickness, const std::vector<CombinationRecord>& combinations,
                              const std::string& combinationFault);
std::string gradeIidgrReading(Program& program, MainIIDGR& engine, const GradedStone& stone,
                              const std::vector<CombinationRecord>& combinations, const std::string& combinationFault);

}  // namespace facetrix
