// The rule-table grading of one laboratory: per rule parameter of the shape the
// first value range that holds the parameter's value gives its class, and the
// worst counted serial names the overall class. The main window's and the report
// window's graders share this run; they differ in where the values come from,
// which ranges are searched, how failures are handled and where the classes go.
#pragma once

#include "engines/table_cache.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/db/table_columns.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace facetrix {

// When the range rows of a parameter are searched for its value.
enum class RangeSearch {
    BothFlagsSet,  // include and Show both non-zero (the measured stone)
    ValueNotZero,  // a value other than 0, whatever the flags (recut model, grade export)
    Always,        // whenever there are range rows (the report window)
};

// How a run meets its failures.
enum class RunFailures {
    Ignored,  // each failing statement is skipped; a failing test takes its true branch
    EndRun,   // the first failure ends the run and reaches the caller
};

// Where the classes of a run go: result cells or grade-export lines.
class RuleTableSink {
public:
    virtual ~RuleTableSink() = default;
    // One parameter's text: "-" or its class name. classed is false when no range
    // held the value (or none was searched).
    virtual void parameter(const std::string& name, bool classed, const std::string& text) = 0;
    // The overall class name, or none ("-") when no counted serial is above 0.
    virtual void overall(const std::optional<std::string>& className) = 0;
    // The run is over (or ended by a failure): what the sink held back goes out.
    virtual void finish() {}
};

// What one run works on.
struct RuleTableRun {
    const db::Connection& classConnection;
    const std::string& GradeShape;
    db::Recordset& ParaRec;
    db::Recordset& Rec;
    // The class database's range rows, kept while its file is unchanged.
    TableCache& tables;
    // The rule parameter's value as text, read with the leading-number rule.
    std::function<std::string(const std::string&)> valueOf;
    RangeSearch search;
    RunFailures failures;
    // False for a stone without scan measurements (opened from a stone file): a parameter
    // it gives no value for is not searched, as no range holds it, and its symmetry
    // ("Sym") is not graded at all: a value or two the file holds make no symmetry grade.
    bool measured = true;
};

// Grades laboratory eLab with the tables of pClassType ("Cut" or "Sym"). Returns
// the overall class name, "" when none was named.
std::string gradeRuleTable(const RuleTableRun& run, const std::string& pClassType, const std::string& eLab,
                           RuleTableSink& sink);

// Writes the classes into row RID = eCnt of a result table: cells <type>_<parameter>,
// and <type>_Over with <type>_LAB. The table and column names are checked against the
// reports database's own lists, so a missing table or column makes that write fail.
// Batched, the cells of a run are written by one statement when it finishes (a cell
// written twice keeps its later text); else each at once, for a run that reads the
// result table meanwhile.
class ResultRowSink : public RuleTableSink {
public:
    ResultRowSink(db::Connection& reportConnection, std::string resultTable, std::string type, std::string lab,
                  int16_t eCnt, bool batched = false);
    void parameter(const std::string& name, bool classed, const std::string& text) override;
    void overall(const std::optional<std::string>& className) override;
    void finish() override;

private:
    db::Connection& report_;
    std::string table_, type_, lab_;
    int16_t rid_;
    bool batched_;
    db::TableColumns columns_;
    // The cells not written yet: the quoted column and its text.
    std::vector<std::pair<std::string, std::string>> pending_;

    std::string column(const std::string& name);
};

// Writes the classes as lines of a grade export: "<lab>_<TYPE>_<parameter>_=<class>"
// (TYPE in capitals; the type as passed on the line of a parameter without a class)
// and "<lab>_<TYPE>_Over=<class or ->". The stone-data export writes its parameter
// lines without the "_" before "=". Each line ends in CR LF and is written at once.
class GradeLineSink : public RuleTableSink {
public:
    GradeLineSink(std::ostream& out, std::string type, std::string lab, bool underscoreBeforeEquals = true);
    void parameter(const std::string& name, bool classed, const std::string& text) override;
    void overall(const std::optional<std::string>& className) override;

private:
    std::ostream& out_;
    std::string type_, upperType_, lab_, equals_;
};

// The grade export of one laboratory: the line "SERIAL=<lab>_<eCnt>", then the run's
// lines. Returns "".
std::string writeGradeLines(const RuleTableRun& run, const std::string& pClassType, const std::string& eLab,
                            int16_t eCnt, std::ostream& out);

}  // namespace facetrix
