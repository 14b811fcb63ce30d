// A program folder with the whole installation and a sample stone as its scan export,
// the start-up road run on it, and readers of what the road stored.
#pragma once

#include "app/startup_road.h"
#include "app_home.h"
#include "export/stone_data_window.h"
#include "platform/db/recordset.h"
#include "platform/program_end.h"
#include "vb/number.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace facetrix::testing {

inline const std::filesystem::path kSamples = std::filesystem::path(FACETRIX_SOURCE_DIR) / "data" / "samples";

// Two parameter box texts show the same value: the same number, written with any number of
// decimals ("6.45 mm" and "6.450 mm"), or the same text, followed by the same unit.
inline bool sameShownValue(const std::string& a, const std::string& b) {
    const auto split = [](const std::string& text) {
        const auto end = text.find(' ');
        return std::make_pair(text.substr(0, end), end == std::string::npos ? std::string() : text.substr(end));
    };
    const auto [numberA, unitA] = split(a);
    const auto [numberB, unitB] = split(b);
    if (unitA != unitB) return false;
    if (vb::IsNumeric(numberA) && vb::IsNumeric(numberB)) return vb::Val(numberA) == vb::Val(numberB);
    return numberA == numberB;
}

struct GradedHome : AppHome {
    explicit GradedHome(const char* sample) : AppHome(false) {
        for (const auto& entry : std::filesystem::directory_iterator(FACETRIX_BUILT_HOME))
            install(entry.path().filename());
        std::filesystem::copy_file(kSamples / sample, home() / "Test.txt",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // Gives a key of the scan export another value.
    void setKey(const std::string& key, const std::string& value) {
        std::string text = read("Test.txt");
        const auto at = text.find("\n" + key + "=");
        ASSERT_NE(at, std::string::npos) << key;
        const auto from = at + key.size() + 2;
        text.replace(from, text.find('\r', from) - from, value);
        write("Test.txt", text);
    }
    void road() {
        try {
            SetR7ProcessStatus::Main(program);
        } catch (const ProgramEnd&) {}
    }
    // The stone-data export as a grader runs it: File > "Vuvide Data Export...", the program
    // folder as the export folder, a stone id and Enter.
    void exportStoneData() {
        auto& w = program.forms.get<FrmStoneID>(program);
        loop.script([&] {
            w.TxtExport.setText(home().string());
            w.chkDataEx.setValue(1);
            w.txtStoneID.setText("S-1");
            w.keyDown(&w.txtStoneID, 13, 0);
            if (w.isLoaded()) w.Hide();
        });
        window().MnuStoneDataExport.click();
        loop.dropScripted();  // a refused opening leaves its step unanswered
    }
    // The class after the line break of tab i.
    std::string tabClass(int i) {
        const std::string caption = window().ScLabo[i].Caption();
        const auto cut = caption.find('\r');
        return cut == std::string::npos ? "<no break>" : caption.substr(cut + 1);
    }
    // Every row of a query on the reports database, column name -> text ("" for Null).
    std::vector<std::map<std::string, std::string>> reportRows(const std::string& query) {
        db::Connection con;
        con.open(home() / "Reports.mdb");
        db::Recordset rs;
        rs.open(con, query);
        std::vector<std::map<std::string, std::string>> rows;
        for (; !rs.isEOF(); rs.moveNext()) {
            auto& row = rows.emplace_back();
            for (int i = 0; i < rs.fieldCount(); ++i) {
                const vb::Variant v = rs.field(i);
                row[rs.fieldName(i)] = v.isNull() ? "" : v.toText();
            }
        }
        return rows;
    }
    // Every row of the stone's records and of the tables its grades go to, table by table:
    // what a command that changes nothing leaves as it was.
    std::vector<std::map<std::string, std::string>> storedRecords() {
        std::vector<std::map<std::string, std::string>> rows;
        for (const char* table : {"YK08_ACTUAL", "YK08_RECUT", "YK08_GIA", "YK08_AGS", "YK08_AutoGrade_0",
                                  "YK08_AutoGrade_1", "RoundCutSym"})
            for (auto& row : reportRows(std::string("Select * from ") + table)) rows.push_back(std::move(row));
        return rows;
    }
    // The first row of a table (empty when it has none).
    std::map<std::string, std::string> reportRow(const std::string& table) {
        auto rows = reportRows("Select * from " + table);
        return rows.empty() ? std::map<std::string, std::string>{} : rows.front();
    }
};

}  // namespace facetrix::testing
