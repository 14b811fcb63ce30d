// One laboratory graded from the rule tables of the class database: the parameter
// rows in ID order, each parameter's ranges in Serial order, the cell or line of
// each parameter, and the overall class named by the worst counted serial less one.

#include "classifier/rule_table_grading.h"

#include "classifier/class_database.h"
#include "common/leading_number.h"
#include "input/own_grade_lines.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

#include <algorithm>
#include <ostream>

namespace facetrix {
namespace {

vb::Statements statementsOf(RunFailures failures) { return vb::Statements(failures == RunFailures::Ignored); }

// A Yes/No field as a 16-bit number; Null counts as No (0).
int16_t flagOf(const vb::Variant& field) { return field.isNull() ? 0 : vb::CInt(field.toNumber()); }

bool searches(RangeSearch search, int16_t include, int16_t show, double value) {
    switch (search) {
        case RangeSearch::BothFlagsSet:
            return include != 0 && show != 0;
        case RangeSearch::ValueNotZero:
            return value != 0;
        case RangeSearch::Always:
            return true;
    }
    return false;
}

}  // namespace

namespace {

std::string gradeRows(const RuleTableRun& run, const std::string& pClassType, const std::string& eLab,
                      RuleTableSink& sink) {
    const vb::Statements s = statementsOf(run.failures);
    db::Recordset& paraRec = run.ParaRec;
    db::Recordset& rec = run.Rec;

    s.run([&] {
        closeIfOpen(paraRec);
        classdb::openParameters(paraRec, run.classConnection, pClassType, run.GradeShape);
    });
    int16_t worst = 0;
    std::string name, className;
    double value = 0;
    int16_t include = 0, show = 0, serial = -1;

    // A parameter list that could not be read ends the run as an empty one.
    while (paraRec.isOpen() && !paraRec.isEOF()) {
        bool given = true;
        s.run([&] { name = paraRec.field("Parameters").toText(); });
        s.run([&] {
            const std::string text = run.valueOf(name);
            given = run.measured || (pClassType != "Sym" && !text.empty());
            value = leadingNumber(text);
        });
        classdb::KeptRanges ranges;
        s.run([&] {
            closeIfOpen(rec);
            ranges = classdb::keptRanges(run.tables, run.classConnection, pClassType, eLab, name, run.GradeShape);
        });

        // The flags are per-parameter settings taken from the first (lowest) range row.
        const bool hasRows = ranges.table && !ranges.rows.empty();
        if (!hasRows) {
            include = 0;
            show = 0;
        } else {
            s.run([&] { include = flagOf(ranges.field(ranges.rows.front(), "include")); });
            s.run([&] { show = flagOf(ranges.field(ranges.rows.front(), "Show")); });
        }

        // The first range that holds the value wins. A bound that cannot be read
        // (Null) fails the test, which under ignored failures takes the row.
        serial = -1;
        className.assign(1, '-');
        if (hasRows && given && searches(run.search, include, show, value)) {
            for (const auto* range : ranges.rows) {
                const bool holds = s.test([&] {
                    const double low = leadingNumberOf(ranges.field(range, "cMin"));
                    const double high = leadingNumberOf(ranges.field(range, "cMax"));
                    return low <= value && value <= high;
                });
                if (holds) {
                    s.run([&] { serial = vb::CInt(ranges.field(range, "Serial").toNumber()); });
                    s.run([&] { className = ranges.field(range, "cName").toText(); });
                    break;
                }
            }
        }

        // include -1 counts the serial, Show -1 shows the class name; other flag
        // values leave the cell as it was and count the serial.
        if (serial == -1) {
            s.run([&] { sink.parameter(name, false, "-"); });
        } else if (include == -1 && show == -1) {
            s.run([&] { sink.parameter(name, true, className); });
        } else if (include == -1 && show == 0) {
            s.run([&] { sink.parameter(name, true, "-"); });
        } else if (include == 0 && show == -1) {
            s.run([&] { sink.parameter(name, true, className); });
            serial = -1;
        } else if (include == 0 && show == 0) {
            s.run([&] { sink.parameter(name, true, "-"); });
            serial = -1;
        }
        worst = std::max(worst, serial);
        s.run([&] { paraRec.moveNext(); });
    }

    // The class of range serial s is the class row of serial s - 1.
    std::optional<std::string> overall;
    if (worst > 0) {
        s.run([&] {
            closeIfOpen(rec);
            classdb::openClassName(rec, run.classConnection, pClassType, eLab, worst - 1, run.GradeShape);
        });
        s.run([&] {
            const vb::Variant found = rec.field("Class");
            overall = found.isNull() ? std::string() : found.toText();
        });
        if (overall) s.run([&] { sink.overall(overall); });
    } else {
        s.run([&] { sink.overall(std::nullopt); });
    }
    return overall.value_or(std::string());
}

}  // namespace

std::string gradeRuleTable(const RuleTableRun& run, const std::string& pClassType, const std::string& eLab,
                           RuleTableSink& sink) {
    std::string overall;
    try {
        overall = gradeRows(run, pClassType, eLab, sink);
    } catch (const vb::Failure&) {
        // The failure that ends the run leaves what was classed before it stored.
        vb::step([&] { sink.finish(); });
        throw;
    }
    statementsOf(run.failures).run([&] { sink.finish(); });
    return overall;
}

ResultRowSink::ResultRowSink(db::Connection& reportConnection, std::string resultTable, std::string type,
                             std::string lab, int16_t eCnt, bool batched)
    : report_(reportConnection),
      table_(std::move(resultTable)),
      type_(std::move(type)),
      lab_(std::move(lab)),
      rid_(eCnt),
      batched_(batched) {}

// The quoted column of the result table; fails as the reports database's list says.
std::string ResultRowSink::column(const std::string& name) {
    if (auto quoted = columns_.quoted(report_, table_, name)) return *quoted;
    return report_.checkedColumn(table_, name);
}

void ResultRowSink::parameter(const std::string& name, bool /*classed*/, const std::string& text) {
    report_.checkedTable(table_);
    pending_.emplace_back(column(type_ + "_" + name), text);
    if (!batched_) finish();
}

void ResultRowSink::overall(const std::optional<std::string>& className) {
    report_.checkedTable(table_);
    std::string over = column(type_ + "_Over");
    if (!className) {
        pending_.emplace_back(std::move(over), "-");
    } else {
        std::string labColumn = column(type_ + "_LAB");
        pending_.emplace_back(std::move(over), *className);
        pending_.emplace_back(std::move(labColumn), lab_);
    }
    if (!batched_) finish();
}

void ResultRowSink::finish() {
    if (pending_.empty()) return;
    const auto cells = std::exchange(pending_, {});
    std::string sql = "Update " + report_.checkedTable(table_) + " set ";
    std::vector<vb::Variant> values;
    values.reserve(cells.size() + 1);
    for (const auto& [column, text] : cells) {
        if (!values.empty()) sql += ",";
        sql += column + "=?";
        values.emplace_back(text);
    }
    sql += " where RID=?";
    values.emplace_back(static_cast<int>(rid_));
    report_.execute(sql, values);
}

namespace {

void writeLine(std::ostream& out, const std::string& line) {
    out << line << "\r\n";
    out.flush();
    if (!out) throw vb::Failure("The grade export cannot be written.");
}

}  // namespace

GradeLineSink::GradeLineSink(std::ostream& out, std::string type, std::string lab, bool underscoreBeforeEquals)
    : out_(out),
      type_(std::move(type)),
      upperType_(vb::UCase(type_)),
      lab_(std::move(lab)),
      equals_(underscoreBeforeEquals ? "_=" : "=") {}

void GradeLineSink::parameter(const std::string& name, bool classed, const std::string& text) {
    writeLine(out_, gradelines::ruleTableKey(lab_, classed ? upperType_ : type_, name) + equals_ + text);
}

void GradeLineSink::overall(const std::optional<std::string>& className) {
    writeLine(out_, gradelines::ruleTableOverallKey(lab_, upperType_) + "=" + className.value_or("-"));
}

std::string writeGradeLines(const RuleTableRun& run, const std::string& pClassType, const std::string& eLab,
                            int16_t eCnt, std::ostream& out) {
    const std::string serial = eLab + "_" + std::to_string(eCnt);
    writeLine(out, "SERIAL=" + serial);
    GradeLineSink lines(out, pClassType, eLab);
    try {
        gradeRuleTable(run, pClassType, eLab, lines);
    } catch (const vb::Failure& failure) {
        // The export says which of its blocks the class database could not grade.
        throw vb::Failure(failure.number(), "the class database's rule rows of " + eLab + " (" + pClassType +
                                                ") could not be read for its block SERIAL=" + serial + ": " +
                                                failure.description());
    }
    return std::string();
}

}  // namespace facetrix
