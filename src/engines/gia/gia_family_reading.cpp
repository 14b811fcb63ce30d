// The GIA-family laboratories' reading of a stone and IIDGR's laboratory combinations.

#include "engines/gia/gia_family_reading.h"

#include "common/laboratory.h"
#include "common/round_off.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/lab_readings.h"
#include "engines/main_fnc.h"
#include "input/graded_stone.h"
#include "program.h"
#include "vb/failure.h"
#include "vb/number.h"

#include <charconv>
#include <exception>
#include <functional>
#include <optional>
#include <system_error>

namespace facetrix {

namespace {
const std::string& at(const ParamArray& stone, int index) { return stone.at(static_cast<std::size_t>(index)); }

std::string slot(const CombinationRecord& record, std::size_t i) { return record.fields[i].value_or(std::string()); }

// A record's number: a plain decimal at once, any other text as the strict conversion
// reads it (which fails on a text that is no number). The walk reads every record at
// every grading.
double number(const CombinationRecord& record, std::size_t i) {
    const std::string text = slot(record, i);
    double value = 0;
    if (!text.empty() && text.find_first_not_of("0123456789.-") == std::string::npos) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size()) return value;
    }
    return vb::CDbl(text);
}
// The class a laboratory combination gives the proportions of a grading: the last record
// whose table, pavilion and crown texts, star and lower half and girdle (the bezel girdle to
// the nearest half per cent) are the grading's and whose class name is not the one of its
// proportions' class (`proportions`). Every condition is read for every record, so a
// record whose star, lower half or girdle is no number fails.
std::optional<int16_t> combinationClass(Program& program, const MainIIDGR& engine, std::optional<int16_t> proportions,
                                        const ParamArray& stone, const std::vector<CombinationRecord>& combinations) {
    if (combinations.empty()) return std::nullopt;
    const double girdle = xPublicVar::RoundOff(vb::Variant(vb::CDbl(at(stone, stone::GirdleBezel)) * 2), 0) / 2;
    std::optional<int16_t> named;
    MainFNC fnc(program.engines.databases());
    const auto className = [&](int16_t serial) {
        return fnc.eClassName(serial, program.engines.databases().labConnection(lab::IIDGR));
    };
    // Looked up once a record matches: most stones match none.
    std::optional<std::string> proportionsName;
    for (const CombinationRecord& record : combinations) {
        const bool table = engine.Table == slot(record, 0);
        const bool pavilion = engine.Pavilion == slot(record, 1);
        const bool crown = engine.Crown == slot(record, 2);
        const bool star = number(record, 3) == engine.StarFacetValue;
        const bool lower = number(record, 4) == engine.LowerFacetValue;
        const bool girdleMatches = xPublicVar::RoundOff(vb::Variant(number(record, 7)), 1) == girdle;
        if (!(table && pavilion && crown && star && lower && girdleMatches)) continue;
        const int16_t serial = vb::CInt(slot(record, 8));
        if (!proportionsName) proportionsName = proportions ? className(*proportions) : std::string();
        if (className(serial) != *proportionsName) named = serial;
    }
    return named;
}

// The whole table, the seventeen entries after it as they stand and the two girdle figures.
GiaInputs inputsOf(const ParamArray& s, const std::string& girdleThickness) {
    using namespace stone;
    return {wholeTable(s),
            at(s, PavilionAngle),
            at(s, CrownAngle),
            at(s, GirdleBezelMin),
            at(s, GirdleBezelMax),
            at(s, GirdleNarrowMin),
            at(s, GirdleNarrowMax),
            at(s, GirdleBoneMin),
            at(s, GirdleBoneMax),
            at(s, Culet),
            at(s, Spread),
            at(s, LowerHalf),
            at(s, Star),
            at(s, CrownHeightBoneDev),
            at(s, PavilionPainting),
            at(s, CrownPainting),
            at(s, TotalDepth),
            at(s, CrownHeightBoneDev),
            girdleThickness,
            std::string()};
}

// IIDGR's grade of the values that `grade` grades, the laboratory combinations asked inside
// the engine's grading.
std::string iidgrGrade(Program& program, MainIIDGR& engine, const ParamArray& values,
                       const std::function<std::string()>& grade, const std::vector<CombinationRecord>& combinations,
                       const std::string& combinationFault) {
    if (!combinationFault.empty()) throw vb::Failure(vb::ErrorNumber::FileNotFound, combinationFault);
    // The engine asks inside its grading, whose steps go on from a failure: a record that
    // cannot be read fails the reading itself once the engine is done.
    std::exception_ptr unread;
    engine.proportionsNamed = [&](const MainIIDGR& graded, std::optional<int16_t> proportions) {
        try {
            return combinationClass(program, graded, proportions, values, combinations);
        } catch (...) {
            unread = std::current_exception();
            return std::optional<int16_t>();
        }
    };
    struct OneGrading {
        MainIIDGR& engine;
        ~OneGrading() { engine.proportionsNamed = nullptr; }
    } oneGrading{engine};
    const std::string graded = grade();
    if (unread) std::rethrow_exception(unread);
    return graded;
}

}  // namespace

std::string gradeGiaFamilyReading(GiaFamilyEngine& engine, const ParamArray& s, const std::string& girdleThickness) {
    return engine.FindGrade(inputsOf(s, girdleThickness));
}

std::string gradeGiaFamilyReading(GiaFamilyEngine& engine, const GradedStone& stone) {
    return engine.FindGrade(stone, inputsOf(stone.valuesFor(engine.lab()), stone.manualGirdleThickness));
}

std::string gradeIidgrReading(Program& program, MainIIDGR& engine, const ParamArray& stone,
                              const std::string& girdleThickness, const std::vector<CombinationRecord>& combinations,
                              const std::string& combinationFault) {
    return iidgrGrade(
        program, engine, stone, [&] { return gradeGiaFamilyReading(engine, stone, girdleThickness); }, combinations,
        combinationFault);
}

std::string gradeIidgrReading(Program& program, MainIIDGR& engine, const GradedStone& stone,
                              const std::vector<CombinationRecord>& combinations, const std::string& combinationFault) {
    return iidgrGrade(
        program, engine, stone.values(), [&] { return gradeGiaFamilyReading(engine, stone); }, combinations,
        combinationFault);
}

}  // namespace facetrix
