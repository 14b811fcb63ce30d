// A program folder with the main window loaded, and a small class database and reports
// database of the test's own making opened on the window's shared connections, and a few helpers
// that write rule rows, data tables and result rows and read result cells back.
#pragma once

#include "common/app_state.h"
#include "common/classifier_state.h"
#include "common/common_state.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "program.h"
#include "support/temp_program.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace facetrix::testing {

class ClassifierTest : public ::testing::Test {
protected:
    TempProgram t;
    Program& program = t.program;
    db::Connection& classDb = t.program.common.ClassConnection;
    db::Connection& reportDb = t.program.common.ReportConnection;

    void SetUp() override {
        t.loadedWindow();
        // The flags and bounds may be Null here, unlike the shipped schema.
        replaceDatabase(classDb, t.home() / "Class.mdb");
        for (const char* type : {"Cut", "Sym"}) {
            const std::string T = type;
            classDb.execute("CREATE TABLE " + T + "Para (ID INTEGER, Shape TEXT COLLATE NOCASE, Parameters TEXT)");
            classDb.execute("CREATE TABLE " + T +
                            "Data (Lab TEXT COLLATE NOCASE, cfPara TEXT COLLATE NOCASE, shape TEXT COLLATE NOCASE,"
                            " Serial INTEGER, cName TEXT, cMin, cMax, include INTEGER, Show INTEGER)");
            classDb.execute("CREATE TABLE " + T +
                            " (lab TEXT COLLATE NOCASE, Serial INTEGER, shape TEXT COLLATE NOCASE, Class TEXT)");
        }
        replaceDatabase(reportDb, t.home() / "Reports.mdb");
        program.app.ctype = "Brilliant";
        program.classifier.GradeShape = "Brilliant";
        program.classifier.ResultTable = "RoundCutSym";
        program.classifier.ShapeTables = {"Round1", "Round2"};
    }

    void param(const std::string& type, int id, const std::string& name, const std::string& shape = "Brilliant") {
        classDb.execute("INSERT INTO " + type + "Para (ID, Shape, Parameters) VALUES (?, ?, ?)", {id, shape, name});
    }
    // One range row; include and Show -1 unless given.
    void range(const std::string& type, const std::string& lab, const std::string& para, int serial,
               const std::string& name, vb::Variant lo, vb::Variant hi, vb::Variant include = -1, vb::Variant show = -1,
               const std::string& shape = "Brilliant") {
        classDb.execute("INSERT INTO " + type +
                            "Data (Lab, cfPara, shape, Serial, cName, cMin, cMax, include, Show)"
                            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                        {lab, para, shape, serial, name, lo, hi, include, show});
    }
    // Class names of serials 0, 1, 2, ... in order.
    void classNames(const std::string& type, const std::string& lab, const std::vector<std::string>& names,
                    const std::string& shape = "Brilliant") {
        for (size_t i = 0; i < names.size(); ++i)
            classDb.execute("INSERT INTO " + type + " (lab, Serial, shape, Class) VALUES (?, ?, ?, ?)",
                            {lab, static_cast<int>(i), shape, names[i]});
    }

    // A one-row table of texts in the reports database.
    void dataTable(const std::string& table, const std::vector<std::pair<std::string, std::string>>& cells) {
        std::string columns, marks;
        std::vector<vb::Variant> values;
        for (const auto& [column, value] : cells) {
            columns += (columns.empty() ? "" : ", ") + column + " TEXT";
            marks += marks.empty() ? "?" : ", ?";
            values.emplace_back(value);
        }
        reportDb.execute("CREATE TABLE " + table + " (" + columns + ")");
        if (!values.empty()) {
            std::string names;
            for (const auto& cell : cells) names += (names.empty() ? "" : ", ") + cell.first;
            reportDb.execute("INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")", values);
        }
    }
    // A result table with the pair's columns and the given class cells, and its row 101.
    void resultTable(const std::string& table, const std::vector<std::string>& cells, int rid = 101) {
        std::string columns = "RID INTEGER PRIMARY KEY, CUT_LAB TEXT, SYM_LAB TEXT, CUT_OVER TEXT, SYM_OVER TEXT";
        for (const auto& c : cells) columns += ", " + c + " TEXT";
        reportDb.execute("CREATE TABLE " + table + " (" + columns + ")");
        reportDb.execute("INSERT INTO " + table + " (RID) VALUES (?)", {rid});
    }
    // A result cell as text; "(null)" for a cell never written.
    std::string cell(const std::string& column, const std::string& table = "RoundCutSym", int rid = 101) {
        db::Recordset rs;
        rs.open(reportDb, "SELECT " + column + " FROM " + table + " WHERE RID = ?", {rid});
        const vb::Variant v = rs.field(0);
        return v.isNull() ? "(null)" : v.toText();
    }
};

}  // namespace facetrix::testing
