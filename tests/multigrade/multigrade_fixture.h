// A program folder for the laboratory-pair gradings: the built grading databases and
// class database, the GIA grid and grade database, and a small reports database of the
// test's own making (result tables with every column the gradings write, their copy
// tables, UserData, the grade data and the stone tables the optical symmetry reads).
#pragma once

#include "common/common_state.h"
#include "forms/windows/report_form.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "program.h"
#include "support/temp_program.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace facetrix::testing {

// The columns of the grade data, in the order of the installed query.
extern const std::vector<std::string> kGradeDataColumns;
// A well-cut stone's grade data, one text per column above.
extern const std::vector<std::string> kStoneGradeData;

// A result table with every column the gradings write (RID the row id).
void makeResultTable(db::Connection& reports, const std::string& table);
// A grade-data table with one row: column -> value (Null when the value is "NULL");
// columns left out of `values` keep the stone's value, those in `drop` are missing.
void makeGradeData(db::Connection& reports, const std::string& table,
                   const std::vector<std::pair<std::string, std::string>>& values,
                   const std::vector<std::string>& drop);

class MultigradeTest : public ::testing::Test {
protected:
    TempProgram t;
    Program& program = t.program;
    db::Connection& reports = t.program.common.ReportConnection;
    db::Connection& classes = t.program.common.ClassConnection;
    // The class database as the test writes its rows: the program opens it for reading only.
    db::Connection classWriter;

    void SetUp() override;

    void makeGradeData(const std::string& table, const std::vector<std::pair<std::string, std::string>>& values = {},
                       const std::vector<std::string>& drop = {}) {
        testing::makeGradeData(reports, table, values, drop);
    }
    // Sets the main window's laboratory lists.
    void choosePair(const std::string& cutLab, const std::string& symLab);
    // The report window with its own connections open; its lists set when given.
    ReportForm& reportWindow();
    ReportForm& reportWindow(const std::string& cutLab, const std::string& symLab);
    // The text of every "UserData" row's column.
    std::vector<std::string> userData(const std::string& column);
    // The stone's parameter array as the main window holds it after a load.
    void loadStoneParams();

    // A cell as text, "(null)" for Null, "(no row)" when the table has no such row.
    std::string cell(const std::string& column, int rid = 101, const std::string& table = "RoundCutSym");
    // The RIDs of a table in row order.
    std::vector<int> rids(const std::string& table = "RoundCutSym");
    // The CUT_LAB of every row of a table, in row order.
    std::vector<std::string> cutLabs(const std::string& table = "RoundCutSym");
};

}  // namespace facetrix::testing
