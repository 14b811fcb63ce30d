// The stone a grade block is written for, put in place of the loaded one while an
// engine that grades from the stone parameter array grades it.
#pragma once

#include "input/stone_params.h"

#include <functional>
#include <optional>
#include <string>

namespace facetrix {

struct Program;

class RowStone {
public:
    // value gives the stone's text under a scan-export key, nullopt when it has none;
    // an entry without a value holds "-".
    RowStone(Program& program, const std::function<std::optional<std::string>(const std::string&)>& value);
    // The loaded stone comes back.
    ~RowStone();
    RowStone(const RowStone&) = delete;
    RowStone& operator=(const RowStone&) = delete;

private:
    Program& program_;
    ParamArray loaded_;
};

}  // namespace facetrix
