// What the laboratory-pair gradings need of the window that runs them. The main window
// and the report window each grade pairs with their own connections, result table,
// recordsets, laboratory lists, rule-table classifier, optical-symmetry step and cut-row
// writers; the gradings are written once against this view of a window.
#pragma once

#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <cstdint>
#include <memory>
#include <string>

namespace facetrix {

struct Program;
class ReportForm;

class GradingWindow {
public:
    virtual ~GradingWindow() = default;

    virtual Program& program() = 0;
    virtual bool isReportWindow() const = 0;

    // The window's connections to the reports and the class database.
    virtual db::Connection& reports() = 0;
    virtual db::Connection& classes() = 0;
    // The window's grading state.
    virtual std::string& resultTable() = 0;
    virtual std::string& gradingShape() = 0;
    virtual bool& recutMode() = 0;
    // The working recordset through which the gradings add rows, the shape's laboratory
    // pairs, and the recordset of the class lookups.
    virtual db::Recordset& pairRecordset() = 0;
    virtual db::Recordset& labPairs() = 0;
    virtual db::Recordset& classLookup() = 0;

    // The texts of the two laboratory lists, and the reports button's caption.
    virtual std::string cutLabText() = 0;
    virtual std::string symLabText() = 0;
    virtual void setReportsButtonCaption(const std::string& caption) = 0;

    // The window's rule-table classifier and its recut form.
    virtual std::string GetCutClass(const std::string& pClassType, const std::string& eLab, int16_t eCnt) = 0;
    virtual std::string RecutGetCutClass(const std::string& pClassType, const std::string& eLab, int16_t eCnt) = 0;
    // The window's optical-symmetry deviations. The main window's skips its failing
    // steps; the report window's ends at its first failure, which reaches the caller.
    virtual void OpticalSym() = 0;
    // The row writer of a cut key that has one.
    virtual void gradeCutRow(const std::string& key, const double& RID) = 0;
    // The report window's shape context (shape, result table and data tables); nothing
    // in the main window.
    virtual void loadShapeContext() = 0;
};

std::unique_ptr<GradingWindow> mainGradingWindow(Program& program);
std::unique_ptr<GradingWindow> reportGradingWindow(ReportForm& form);

}  // namespace facetrix
