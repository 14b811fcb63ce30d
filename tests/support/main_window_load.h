// The main window loaded as the program loads it, before a test sets its own state.
// Its load starts the stone, the laboratory choice and the report tables afresh, so a
// fixture loads it first: a window loaded later, at a routine's first touch of a control,
// would undo what the test had set up.
#pragma once

#include "app/frmgrading.h"
#include "engines/gia/gia_grid.h"
#include "forms/forms.h"
#include "platform/db/connection.h"
#include "platform/fs.h"
#include "program.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace facetrix {

// What the load needs beside the program, where the folder lacks it: the installed
// reports database (the load asks to restore a missing one) and combination data (the
// load names a missing file), and small stand-ins for the two GIA data files, which the
// load only checks are there (it ends the program without them). A test that grades GIA
// installs the real files.
inline void installMainWindowFiles(const std::filesystem::path& home) {
    namespace fs = std::filesystem;
    for (const char* name : {"Reports.mdb", "Combinations.enc"})
        if (!fs::exists(home / name)) fs::copy_file(fs::path(FACETRIX_BUILT_HOME) / name, home / name);
    for (const char* name : {kGiaGridFileName, kGiaGradeDatabaseName}) {
        const auto file = home / name;
        if (fs::exists(file) || fs::exists(home / (std::string(name) + ".part1"))) continue;
        std::ofstream(file, std::ios::binary) << "GIA stand-in";
    }
}

// Loads the main window on the program's folder (what it needs installed first).
inline frmgrading& loadMainWindow(Program& program) {
    installMainWindowFiles(program.folder.path());
    auto& window = program.forms.get<frmgrading>(program);
    window.Load();
    return window;
}

// The operator's road into a parameter box: focus, type, Enter.
inline void typeIntoBox(frmgrading& w, int box, const std::string& text) {
    w.focusMoved(&w.TeBox[box]);
    w.TeBox[box].userEdit(text, static_cast<int>(text.size()));
    w.keyDown(&w.TeBox[box], 13, 0);
}

// A new empty database file on one of the program's shared connections, in place of the
// one the main window's load opened there: for a test that builds its own tables.
inline void replaceDatabase(db::Connection& connection, const std::filesystem::path& file) {
    if (connection.isOpen()) connection.close();
    std::filesystem::remove(file);
    connection.create(file);
}

}  // namespace facetrix
