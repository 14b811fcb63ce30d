// A temporary program with a small reports database of its own for the import tests:
// the tables a test names, the scanner's files written beside the program with CR LF
// line ends, and the rows of a table read back as texts.
#pragma once

#include "common/common_state.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "support/imported_tables.h"
#include "support/temp_program.h"

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace facetrix {

class ImportFixture {
public:
    // Creates "Reports.mdb" beside the program from the statements and opens the shared
    // connection on it.
    explicit ImportFixture(std::initializer_list<const char*> schema)
        : ImportFixture(std::vector<const char*>(schema)) {}
    explicit ImportFixture(const std::vector<const char*>& schema) {
        db::Connection maker;
        maker.create(t.home() / "Reports.mdb");
        maker.execute("BEGIN");
        for (const char* statement : schema) maker.execute(statement);
        testing::addImportedTables(maker);
        maker.execute("COMMIT");
        maker.close();
        program().common.ReportConnection.open(t.home() / "Reports.mdb");
    }

    Program& program() { return t.program; }
    db::Connection& connection() { return t.program.common.ReportConnection; }

    // Writes a file beside the program, each line ended by CR LF.
    void writeLines(const std::string& name, std::initializer_list<std::string> lines) {
        std::string text;
        for (const auto& line : lines) text += line + "\r\n";
        t.write(name, text);
    }
    bool present(const std::string& name) const { return std::filesystem::exists(t.home() / name); }

    // Every row of a table, each a map from column name to its text ("<null>" for Null).
    std::vector<std::map<std::string, std::string>> rows(const std::string& table) {
        db::Recordset rs;
        rs.open(connection(), "Select * from " + table);
        std::vector<std::map<std::string, std::string>> result;
        for (; !rs.isEOF(); rs.moveNext()) {
            std::map<std::string, std::string> row;
            for (int i = 0; i < rs.fieldCount(); ++i) {
                const vb::Variant v = rs.field(i);
                row[rs.fieldName(i)] = v.isNull() ? "<null>" : v.toText();
            }
            result.push_back(std::move(row));
        }
        return result;
    }
    // The one row of a table; an empty map when it holds none or several.
    std::map<std::string, std::string> row(const std::string& table) {
        auto all = rows(table);
        return all.size() == 1 ? all.front() : std::map<std::string, std::string>{};
    }

    TempProgram t;
};

}  // namespace facetrix
