// The grade lines that "Grade.txt" and the stone-data export share: KEY=value lines
// ended by CR LF and the lines of the five fixed laboratories' engines after a grading.
// The rule-table blocks are the classifier's GradeLineSink.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>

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
