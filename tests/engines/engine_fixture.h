// A program folder of its own for the engine tests: a scripted host for the
// grading databases, copies of the built databases, and small databases made
// from SQL text.
#pragma once

#include "engines/engine_state.h"
#include "engines/grading_host.h"
#include "platform/db/connection.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace facetrix {

class FakeHost : public GradingHost {
public:
    std::filesystem::path folder;
    std::string cutting = "Brilliant";
    std::vector<std::string> params = std::vector<std::string>(54, "-");
    double spread = 0;
    std::vector<std::string> messages;
    std::map<std::pair<bool, int>, std::string> ruleSerials;  // column 2 of a rule matrix row
    std::map<std::pair<bool, int>, std::string> ruleParams;   // column 0

    std::filesystem::path programFolder() const override { return folder; }
    std::string cuttingType() const override { return cutting; }
    std::vector<std::string>& stoneParams() override { return params; }
    double& spreadPercent() override { return spread; }
    void showInformation(const std::string& text) override { messages.push_back(text); }
    std::string ruleMatrixCell(bool igi, int row, int col) const override {
        const auto& cells = col == 0 ? ruleParams : ruleSerials;
        const auto it = cells.find({igi, row});
        return it == cells.end() ? std::string() : it->second;
    }
};

struct EngineFixture {
    TempFolder home;
    FakeHost* host;
    EngineState state;

    EngineFixture() : host(new FakeHost), state(std::unique_ptr<GradingHost>(host)) { host->folder = home.path(); }

    GradingDatabases& dbs() { return state.databases(); }
    MainFNC& fnc() { return state.GradeTables(); }

    // Copies a database of the built program folder beside this program.
    void install(const std::string& name) const {
        std::filesystem::copy_file(std::filesystem::path(FACETRIX_BUILT_HOME) / name, home.path() / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void installAll() const {
        for (const char* name : {"AGS2006.mdb", "AGSGOLD.mdb", "HA2008.mdb", "hrd_2020.enc", "Class_name.mdb"})
            install(name);
    }

    // Makes a database beside the program from SQL statements (one per string); with
    // `existing`, runs them on the database that is there (the program reads its grading
    // databases only, so a test writes them on a connection of its own).
    void makeDatabase(const std::string& name, const std::vector<std::string>& statements,
                      bool existing = false) const {
        db::Connection con;
        if (existing)
            con.open(home.path() / name);
        else
            con.create(home.path() / name);
        con.execute("BEGIN");
        for (const auto& sql : statements) con.execute(sql);
        con.execute("COMMIT");
        con.close();
    }

    // Opens laboratory slot n on a database beside the program.
    db::Connection& open(int n) {
        fnc().OpenConnection(static_cast<float>(n));
        return dbs().labConnection(n);
    }
};

}  // namespace facetrix
