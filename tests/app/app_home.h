// A program folder for the start-up road and the main window: a fresh Program with
// scripted dialogs and a test clock, the installed reports database and combination data,
// small GIA data parts and the sample scan export, with helpers to write the files beside it.
#pragma once

#include "app/frmgrading.h"
#include "forms/forms.h"
#include "platform/db/connection.h"
#include "platform/settings.h"
#include "support/temp_program.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

namespace facetrix::testing {

struct AppHome : TempProgram {
    // With install: Reports.mdb, the combination data, the GIA parts and the sample "Test.txt".
    explicit AppHome(bool install = true) {
        if (!install) return;
        TempProgram::install("Reports.mdb");
        TempProgram::install("Combinations.enc");
        write("GIAGrid.dat.part1", "12");
        write("GIAGrid.dat.part2", "345");
        write("GIAGrade.mdb.part1", "a");
        write("GIAGrade.mdb.part2", "b");
        TempProgram::install("Test.txt");
    }

    frmgrading& window() { return program.forms.get<frmgrading>(program); }

    // "YKExportParam.txt" with the keys given.
    void options(std::initializer_list<std::pair<const char*, const char*>> keys) const {
        std::string text = "[NumericalParameters]\r\n";
        for (const auto& key : keys) text += std::string(key.first) + "=" + key.second + "\r\n";
        write("YKExportParam.txt", text);
    }
    // A scan export "Test.txt" with the keys given.
    void exportWith(std::initializer_list<std::pair<const char*, const char*>> keys) const {
        std::string text = "[NumericalParameters]\r\n";
        for (const auto& key : keys) text += std::string(key.first) + "=" + key.second + "\r\n";
        write("Test.txt", text);
    }
    // A database beside the program built from the statements given.
    void database(const char* name, std::initializer_list<const char*> statements) const {
        std::filesystem::remove(home() / name);
        db::Connection c;
        c.create(home() / name);
        for (const char* sql : statements) c.execute(sql);
        c.close();
    }
    std::string setting(const char* key, const char* name) const { return program.settings.get(key, name); }
    void setSetting(const char* key, const char* name, const char* value) { program.settings.set(key, name, value); }
    bool exists(const char* name) const { return std::filesystem::exists(home() / name); }
};

}  // namespace facetrix::testing
