// A Program on a temporary folder with the main window loaded and so the installed
// reports database open as its ReportConnection, and readers of the rows the writers leave.
#pragma once

#include "app/frmgrading.h"
#include "common/common_state.h"
#include "forms/forms.h"
#include "input/input_state.h"
#include "support/temp_program.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace facetrix::test {

// A row as its columns' texts by name; "<null>" for a Null value.
using Row = std::map<std::string, std::string>;

struct ReportDb : ::testing::Test {
    TempProgram t;
    Program& program = t.program;
    db::Connection& con = t.program.common.ReportConnection;

    void SetUp() override {
        t.install("Reports.mdb");
        t.loadedWindow();  // its load opens the reports database
    }

    frmgrading& window() { return program.forms.get<frmgrading>(program); }

    std::vector<Row> rows(const std::string& table) {
        db::Recordset rs;
        rs.open(con, "Select * from " + table);
        std::vector<Row> all;
        for (; !rs.isEOF(); rs.moveNext()) {
            Row row;
            for (int i = 0; i < rs.fieldCount(); ++i) {
                const vb::Variant v = rs.field(i);
                row[rs.fieldName(i)] = v.isNull() ? "<null>" : v.toText();
            }
            all.push_back(row);
        }
        return all;
    }
    // The one row of a table (an empty row when it holds another count).
    Row row(const std::string& table) {
        auto all = rows(table);
        EXPECT_EQ(all.size(), 1u) << table;
        return all.size() == 1 ? all[0] : Row{};
    }
    // Sets StoneParams from (index, text) pairs; the rest "0".
    void stone(std::initializer_list<std::pair<int, const char*>> values) {
        auto& P = program.input.StoneParams;
        P.assign(P.size(), std::string("0"));
        for (const auto& value : values) P[static_cast<size_t>(value.first)] = std::string(value.second);
    }
};

}  // namespace facetrix::test
