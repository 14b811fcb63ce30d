// A printer for the tests: keeps the texts of the last report it printed or wrote as a
// PDF, as a printer or a file would receive them.
#pragma once

#include "reports/report_renderer.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace facetrix::testing {

struct CapturingRenderer : reports::ReportRenderer {
    std::vector<std::string> texts;
    double diagramTable = 0;  // the table % the proportion diagram draws
    int prints = 0;
    bool withDialog = false;       // the last print went through the printer dialog
    std::atomic<int> pictures{0};  // page pictures drawn for a display (off the window thread)
    void keep(const reports::LaidOutReport& report) {
        ++prints;
        texts.clear();
        for (const auto& page : report.pages)
            for (const auto& op : page.ops) {
                if (const auto* text = std::get_if<reports::DrawText>(&op)) texts.push_back(text->text);
                if (const auto* diagram = std::get_if<reports::DrawDiagram>(&op))
                    diagramTable = diagram->values.tablePc;
            }
    }
    void writePdf(const reports::LaidOutReport& report, const std::filesystem::path&) override { keep(report); }
    void writePagesImage(const reports::LaidOutReport&, int, const std::filesystem::path&) override { ++pictures; }
    bool printerAvailable() override { return true; }
    reports::PrintResult print(const reports::LaidOutReport& report, bool dialog) override {
        withDialog = dialog;
        keep(report);
        return reports::PrintResult::Printed;
    }
    bool shows(const std::string& part) const {
        for (const auto& text : texts)
            if (text.find(part) != std::string::npos) return true;
        return false;
    }
    // A text drawn whole, as a grade cell is (the page's key to the codes names them inside longer texts).
    [[nodiscard]] bool showsWhole(const std::string& text) const {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

}  // namespace facetrix::testing
