// The table names of the three shape families, as the imports address them.

#include "reportdb/stone_table_sets.h"

namespace facetrix {
namespace {

std::vector<std::string> numbered(const std::string& family, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back(family + std::to_string(i));
    return names;
}

}  // namespace

const StoneTableSet& roundTables() {
    static const StoneTableSet set{numbered("Round", 7), "RoundCutSym"};
    return set;
}

const StoneTableSet& fancyTables() {
    static const StoneTableSet set{numbered("FancyRound", 4), "FancyRoundCutSym"};
    return set;
}

const StoneTableSet& stepCutTables() {
    static const StoneTableSet set{numbered("Prince", 11), "PrinceCutSym"};
    return set;
}

}  // namespace facetrix
