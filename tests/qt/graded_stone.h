// A program folder made from the installation, its scan export a sample, graded by the
// start-up road as the program grades it; its reports opened and exported as files, and
// the reports database's rows read as the program stored them.
#pragma once

#include "app/startup_road.h"
#include "forms/forms.h"
#include "platform/fs.h"
#include "platform/program_end.h"
#include "platform/settings.h"
#include "program.h"
#include "qt/report_drawing.h"
#include "reports/report_engine_access.h"
#include "reports/reports_state.h"
#include "support/command_output.h"
#include "support/temp_folder.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace facetrix {

// The rows of a query on the reports database, each column as text.
inline std::vector<std::map<std::string, std::string>> rows(const std::filesystem::path& db, const std::string& sql) {
    std::vector<std::map<std::string, std::string>> out;
    sqlite3* raw = nullptr;
    if (sqlite3_open(db.string().c_str(), &raw) != SQLITE_OK) return out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(raw, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::map<std::string, std::string> row;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const auto* text = sqlite3_column_text(st, i);
                row[sqlite3_column_name(st, i)] = text ? reinterpret_cast<const char*>(text) : "";
            }
            out.push_back(std::move(row));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(raw);
    return out;
}

// A sample with one key given another value, written beside the test and named by its path.
inline std::string sampleWith(const TempFolder& folder, const char* sample, const std::string& key,
                              const std::string& value) {
    std::ifstream in(std::filesystem::path(FACETRIX_SAMPLES) / sample, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto at = text.find("\n" + key + "=") + key.size() + 2;
    text.replace(at, text.find('\r', at) - at, value);
    const auto file = folder.path() / sample;
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}

class GradedInstallation {
public:
    // options: lines of "YKExportParam.txt" besides the installation's; settings: a
    // setting's key, name and value each.
    explicit GradedInstallation(const char* sample, const std::string& options = "",
                                const std::vector<std::array<const char*, 3>>& settings = {}) {
        std::filesystem::copy(FACETRIX_BUILT_HOME, home, std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(std::filesystem::path(FACETRIX_SAMPLES) / sample, home / "Test.txt",
                                   std::filesystem::copy_options::overwrite_existing);
        if (!options.empty())
            std::ofstream(home / "YKExportParam.txt", std::ios::binary) << "[NumericalParameters]\r\n" << options;
        for (const auto& [key, name, value] : settings) program.settings.set(key, name, value);
        try {
            SetR7ProcessStatus::Main(program);
        } catch (const ProgramEnd&) {
            ADD_FAILURE() << "the road ended the program";
        }
    }
    ~GradedInstallation() { program.forms.closeDown(); }

    std::shared_ptr<reports::Report> open(const std::string& name) {
        auto report = reportEngine(program).OpenReport((home / "Report" / name).string(), 1);
        report->AfterOpen();
        return report;
    }
    // The report exported as the "Export" button writes it, in one of the engine's formats
    // (reports::crEFTPortableDocFormat, crEFTRichText, crEFTExcel); its file.
    std::filesystem::path exported(const std::string& name, int format) {
        const auto report = open(name);
        const char* extension = format == reports::crEFTPortableDocFormat ? ".pdf"
                                : format == reports::crEFTExcel           ? ".xlsx"
                                                                          : ".rtf";
        const auto file = root.path() / (name + extension);
        report->exportOptions() = {reports::crEDTDiskFile,
                                   format,
                                   false,
                                   format == reports::crEFTRichText,
                                   format == reports::crEFTExcel,
                                   format == reports::crEFTPortableDocFormat,
                                   file.string()};
        report->Export(false);
        return file;
    }
    // The report written as PDF, read back as text laid out as on the page.
    std::string pdfText(const std::string& name, std::string* pageSize = nullptr) {
        const auto file = exported(name, reports::crEFTPortableDocFormat);
        // Kept beside the test build for a person to read.
        const std::filesystem::path kept = std::filesystem::path(FACETRIX_ARTEFACTS) / "reports";
        std::filesystem::create_directories(kept);
        std::filesystem::copy_file(file, kept / (name + ".pdf"), std::filesystem::copy_options::overwrite_existing);
        if (pageSize) *pageSize = commandOutput("pdfinfo '" + file.string() + "' | grep 'Page size'");
        return commandOutput("pdftotext -layout '" + file.string() + "' -");
    }
    // The report written as rich text, the file's bytes.
    std::string rtf(const std::string& name) {
        std::ifstream in(exported(name, reports::crEFTRichText), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TempFolder root;
    std::filesystem::path home = root.path() / "home";
    Program program{platform::ProgramFolder(home), platform::SettingsStore(root.path() / "settings.ini")};
    qt::ReportDrawing drawing{program};
};

}  // namespace facetrix
