// The stone of a grade block in place of the loaded one.

#include "export/row_stone.h"

#include "input/input_state.h"
#include "input/scan_export_reader.h"
#include "program.h"

namespace facetrix {

RowStone::RowStone(Program& program, const std::function<std::optional<std::string>(const std::string&)>& value)
    : program_(program), loaded_(program.input.StoneParams) {
    ParamArray stone(kStoneParamCount, "-");
    for (const StoneParamKey& entry : stoneParamKeys())
        if (auto text = value(entry.key); text && !text->empty()) stone.at(static_cast<size_t>(entry.index)) = *text;
    program.input.StoneParams = std::move(stone);
}

RowStone::~RowStone() { program_.input.StoneParams = std::move(loaded_); }

}  // namespace facetrix
