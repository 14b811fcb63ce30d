// A program for the export tests: the main window loaded, then a class database and a
// reports database of the test's own, made from SQL statements, open on the program's
// shared connections.
#pragma once

#include "common/app_state.h"
#include "common/common_state.h"
#include "platform/db/connection.h"
#include "program.h"
#include "support/temp_program.h"

#include <filesystem>
#include <initializer_list>
#include <string>

namespace facetrix::testing {

struct ExportProgram : TempProgram {
    ExportProgram() {
        loadedWindow();
        program.app.ctype = "Brilliant";
        program.app.CuttingType = "Brilliant";  // as the start-up road reads it
    }

    // Creates database name beside the program from the statements, and opens it on
    // the connection given.
    void makeDatabase(const char* name, db::Connection& connection, std::initializer_list<const char*> statements) {
        if (connection.isOpen()) connection.close();
        std::filesystem::remove(home() / name);  // the one the main window's load opened
        db::Connection maker;
        maker.create(home() / name);
        maker.execute("BEGIN");
        for (const char* statement : statements) maker.execute(statement);
        maker.execute("COMMIT");
        maker.close();
        connection.open(home() / name);
    }
    void makeClassDb(std::initializer_list<const char*> statements) {
        makeDatabase("Class.mdb", program.common.ClassConnection, statements);
    }
    void makeReportsDb(std::initializer_list<const char*> statements) {
        makeDatabase("Reports.mdb", program.common.ReportConnection, statements);
    }
};

// The class database's tables as the exports read them.
inline constexpr const char* kClassTables[] = {
    "CREATE TABLE MultiData (Shape TEXT COLLATE NOCASE, CutLab TEXT, SymLab TEXT)",
    "CREATE TABLE Cutlab (Lab TEXT, shape TEXT COLLATE NOCASE)",
    "CREATE TABLE symlab (Lab TEXT, shape TEXT COLLATE NOCASE)",
    "CREATE TABLE CutPara (ID INTEGER, Shape TEXT COLLATE NOCASE, Parameters TEXT)",
    "CREATE TABLE SymPara (ID INTEGER, Shape TEXT COLLATE NOCASE, Parameters TEXT)",
    "CREATE TABLE CutData (Lab TEXT COLLATE NOCASE, cfPara TEXT COLLATE NOCASE, shape TEXT COLLATE NOCASE, "
    "Serial INTEGER, cName TEXT, cMin REAL, cMax REAL, include INTEGER, Show INTEGER)",
    "CREATE TABLE SymData (Lab TEXT COLLATE NOCASE, cfPara TEXT COLLATE NOCASE, shape TEXT COLLATE NOCASE, "
    "Serial INTEGER, cName TEXT, cMin REAL, cMax REAL, include INTEGER, Show INTEGER)",
    "CREATE TABLE Cut (lab TEXT COLLATE NOCASE, Serial INTEGER, shape TEXT COLLATE NOCASE, Class TEXT)",
    "CREATE TABLE Sym (lab TEXT COLLATE NOCASE, Serial INTEGER, shape TEXT COLLATE NOCASE, Class TEXT)",
};

// IGI's rules for a round stone: table Excellent (serial 1), crown counted but hidden
// (serial 3), star shown but not counted (serial 4), culet and pavilion without a
// class; a symmetry laboratory without ranges.
inline constexpr const char* kIgiRules[] = {
    "INSERT INTO CutPara VALUES (1,'Brilliant','TABLE_PC'), (2,'Brilliant','CROWN_ANGLE_DEG'), "
    "(3,'Brilliant','CULET_PC'), (4,'Brilliant','STAR_RATIO_PC'), (5,'Brilliant','PAVILION_ANGLE_DEG')",
    "INSERT INTO SymPara VALUES (1,'Brilliant','LGM_DEV')",
    "INSERT INTO CutData VALUES ('IGI','TABLE_PC','Brilliant',2,'Very Good',45,65,-1,-1), "
    "('IGI','TABLE_PC','Brilliant',1,'Excellent',50,60,-1,-1), "
    "('IGI','CROWN_ANGLE_DEG','Brilliant',3,'Good',30,40,-1,0), "
    "('IGI','CULET_PC','Brilliant',1,'None',0,2,-1,-1), "
    "('IGI','STAR_RATIO_PC','Brilliant',4,'Fair',0,100,NULL,-1)",
    "INSERT INTO Cut VALUES ('IGI',0,'Brilliant','EX'), ('IGI',1,'Brilliant','VG'), ('IGI',2,'Brilliant','GD')",
};

}  // namespace facetrix::testing
