// The stone-data export window's PDF export on the installed program folder: after the
// sample stone's start-up road has shown its default report on the main window, Enter in
// the stone-id box writes that report as "<stone id>.pdf" into the PDF folder.
#include "app/startup_road.h"
#include "common/app_state.h"
#include "export/stone_data_window.h"
#include "forms/forms.h"
#include "platform/program_end.h"
#include "qt/report_drawing.h"
#include "reports/reports_state.h"
#include "support/command_output.h"
#include "support/temp_program.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace facetrix {
namespace {

TEST(StoneDataPdf, EnterWritesTheReportShownLastAsPdf) {
    TempProgram t;
    for (const auto& entry : std::filesystem::directory_iterator(FACETRIX_BUILT_HOME))
        t.install(entry.path().filename());
    qt::ReportDrawing drawing{t.program};
    try {
        SetR7ProcessStatus::Main(t.program);
    } catch (const ProgramEnd&) {}
    ASSERT_FALSE(t.program.reports.ReportFilePath.empty()) << "the road showed its default report";

    const auto out = t.root.path() / "out";
    std::filesystem::create_directories(out);
    // The window asked for the PDF alone, into "out", under the stone id typed, with Enter.
    const auto exportAs = [&](const char* stoneId, const std::string& pdfFolder) -> FrmStoneID& {
        auto& w = t.program.forms.get<FrmStoneID>(t.program);
        w.TxtExport.setText(out.string());
        w.chkDataEx.setValue(0);
        w.chkPDF.setValue(1);
        w.txtPDFExport.setText(pdfFolder);
        w.txtStoneID.setText(stoneId);
        w.keyDown(&w.txtStoneID, 13, 0);
        return w;
    };
    auto& w = exportAs("P-1", out.string());

    EXPECT_TRUE(t.dialogs.prompts().empty()) << t.dialogs.prompts().front();
    ASSERT_TRUE(std::filesystem::exists(out / "P-1.pdf"));
    EXPECT_NE(pdfTextOf(out / "P-1.pdf").find("SAMPLE-001"), std::string::npos);
    EXPECT_FALSE(w.isLoaded()) << "without the data export the window closes after the PDF";

    // A stone shown but not stored: the report would be of the stone the database holds,
    // so no PDF is written, and the grader is told why.
    t.program.app.shownNotStored = "Reports.mdb did not take the records of this step.";
    exportAs("P-2", out.string());
    ASSERT_FALSE(t.dialogs.prompts().empty());
    EXPECT_NE(t.dialogs.prompts().back().find("The report was not exported: the stone shown is not stored"),
              std::string::npos)
        << t.dialogs.prompts().back();
    EXPECT_FALSE(std::filesystem::exists(out / "P-2.pdf"));

    // A PDF folder that is gone: the grader is told which one and why; nothing is written.
    t.program.app.shownNotStored.clear();
    exportAs("P-3", (out / "gone").string());
    ASSERT_FALSE(t.dialogs.prompts().empty());
    EXPECT_NE(t.dialogs.prompts().back().find("the folder \"" + (out / "gone").string() + "\" does not exist"),
              std::string::npos)
        << t.dialogs.prompts().back();

    // "Export PDF" ticked with its path left empty: refused by the box's name before anything
    // of the stone is written, the window stays open for the path, and no PDF goes to the
    // folder the program was started from.
    t.root.write("drive/ReportPhoto/Photo.jpg", "a photo");
    auto& open = exportAs("P-4", "");
    ASSERT_FALSE(t.dialogs.prompts().empty());
    EXPECT_NE(t.dialogs.prompts().back().find("\"Export PDF\" is ticked, but its \"PDF Path\" is empty"),
              std::string::npos)
        << t.dialogs.prompts().back();
    EXPECT_TRUE(open.isLoaded());
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "P-4.pdf"));
    EXPECT_FALSE(std::filesystem::exists(out / "P-4_Photo.jpg")) << "no photo exported";
    std::filesystem::remove(std::filesystem::current_path() / "P-4.pdf");
}

}  // namespace
}  // namespace facetrix
