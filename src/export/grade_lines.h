// The grade lines that "Grade.txt" and the stone-data export share: KEY=value lines
// ended by CR LF, the rule-table block of one laboratory, and the lines of the five
// fixed laboratories' engines after a grading.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "platform/db/connection.h"

namespace facetrix {

class AgsEngineCore;
class MainGIA;
class MainHA;
class MainHRD2009;

namespace gradelines {

// One line, key and value, ended by CR LF. The value is worked out first: a failure
// skips the line.
void line(std::ostream& out, const std::string& key, const std::function<std::string()>& value);
// A line as it stands.
void text(std::ostream& out, const std::string& line);

// How a rule-table block is written: "Grade.txt" opens it with a "SERIAL=" line, puts
// "_" before the "=" of each parameter line and lets a failure end the export; the
// stone-data export has neither and skips a failing statement.
struct RuleBlockStyle {
    bool serialLine = true;
    bool underscoreBeforeEquals = true;
    bool skipFailures = false;
};

// The rule-table block of laboratory L for kind K ("Cut" or "Sym") and shape S: one line
// per parameter of the shape with its class (or "-"), then the overall class. value
// gives a parameter's scan-export text by key. Returns nothing; see RuleBlockStyle for
// failures.
void ruleTableBlock(std::ostream& out, const db::Connection& classDb, const std::string& K, const std::string& L,
                    const std::string& S, int16_t rid, const std::function<std::string(const std::string&)>& value,
                    const RuleBlockStyle& style);

// The lines of a fixed laboratory's engine after its grading, without a "SERIAL=" line;
// overall is what FindGrade returned. A value that cannot be produced skips its line.
void agsLines(std::ostream& out, const std::string& prefix, AgsEngineCore& engine, const std::string& overall);
void hrdHaLines(std::ostream& out, MainHA& engine, const std::string& overall);
void hrd2009Lines(std::ostream& out, MainHRD2009& engine);
// Lines "GIA_TPC=" to "GIA_OVERALL="; the "GIA_STRICT=" line from the engine's Strict
// of its own class serial and agsSerial (left out when either is no number).
void giaLines(std::ostream& out, MainGIA& engine, const std::string& overall, const std::string& agsSerial);

}  // namespace gradelines
}  // namespace facetrix
