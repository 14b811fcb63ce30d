// The shipped rule tables of IGI and the user laboratory at the upper end of each main band:
// a value on the end keeps the band's class, a tenth beyond it takes the next. The expected
// classes are the published figures the tables rest on (IGI's own ranges for Ideal,
// Excellent and Very Good; GIA's Excellent envelope and the five-grade envelopes for the
// user laboratory, see data/db/Class.mdb/README.md), written out here, never read from the
// installed database.
#include "classifier/matrix_classifier.h"
#include "common/app_state.h"
#include "common/classifier_state.h"
#include "input/input_state.h"
#include "input/scan_export_reader.h"
#include "input/stone_params.h"
#include "support/temp_program.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace facetrix {
namespace {

struct Edge {
    gradeItem::Item item;  // the sub-grade of the rule parameter
    int param;             // the stone's value graded by that parameter
    const char* value;
    const char* expected;
};

// IGI: Ideal, Excellent and Very Good as published; beyond Very Good the next band is
// the five-grade Very Good envelope (table 50-66, crown 26.5-38.5, total depth to 64.5),
// or Fair where IGI's Good ends with its Very Good (pavilion depth 44.8).
constexpr Edge kIgi[] = {
    {gradeItem::Table, stone::Table, "60", "Ideal"},
    {gradeItem::Table, stone::Table, "60.1", "Excellent"},
    {gradeItem::Table, stone::Table, "63.5", "Excellent"},
    {gradeItem::Table, stone::Table, "63.6", "Good"},
    {gradeItem::CrownAngle, stone::CrownAngle, "36", "Ideal"},
    {gradeItem::CrownAngle, stone::CrownAngle, "36.1", "Excellent"},
    {gradeItem::CrownAngle, stone::CrownAngle, "36.3", "Excellent"},
    {gradeItem::CrownAngle, stone::CrownAngle, "36.4", "Very Good"},
    {gradeItem::CrownAngle, stone::CrownAngle, "36.8", "Very Good"},
    {gradeItem::CrownAngle, stone::CrownAngle, "36.9", "Good"},
    {gradeItem::PavilionDepth, stone::PavilionDepth, "44", "Ideal"},
    {gradeItem::PavilionDepth, stone::PavilionDepth, "44.1", "Excellent"},
    {gradeItem::PavilionDepth, stone::PavilionDepth, "44.3", "Excellent"},
    {gradeItem::PavilionDepth, stone::PavilionDepth, "44.4", "Very Good"},
    {gradeItem::PavilionDepth, stone::PavilionDepth, "44.8", "Very Good"},
    {gradeItem::PavilionDepth, stone::PavilionDepth, "44.9", "Fair"},
    {gradeItem::TotalDepth, stone::TotalDepth, "62.5", "Ideal"},
    {gradeItem::TotalDepth, stone::TotalDepth, "62.6", "Excellent"},
    {gradeItem::TotalDepth, stone::TotalDepth, "63", "Excellent"},
    {gradeItem::TotalDepth, stone::TotalDepth, "63.1", "Good"},
};

// The user laboratory: Excellent is GIA's Excellent envelope, Very Good, Good and Fair the
// published five-grade envelopes; Poor lies beyond Fair.
constexpr Edge kUserLab[] = {
    {gradeItem::Table, stone::Table, "62", "Excellent"},
    {gradeItem::Table, stone::Table, "62.1", "Very Good"},
    {gradeItem::Table, stone::Table, "66", "Very Good"},
    {gradeItem::Table, stone::Table, "66.1", "Good"},
    {gradeItem::Table, stone::Table, "69", "Good"},
    {gradeItem::Table, stone::Table, "69.1", "Fair"},
    {gradeItem::Table, stone::Table, "72", "Fair"},
    {gradeItem::Table, stone::Table, "72.1", "Poor"},
    {gradeItem::CrownAngle, stone::CrownAngle, "36.5", "Excellent"},
    {gradeItem::CrownAngle, stone::CrownAngle, "36.6", "Very Good"},
    {gradeItem::CrownAngle, stone::CrownAngle, "38.5", "Very Good"},
    {gradeItem::CrownAngle, stone::CrownAngle, "38.6", "Good"},
    {gradeItem::CrownAngle, stone::CrownAngle, "40", "Good"},
    {gradeItem::CrownAngle, stone::CrownAngle, "40.1", "Fair"},
    {gradeItem::CrownAngle, stone::CrownAngle, "41.5", "Fair"},
    {gradeItem::CrownAngle, stone::CrownAngle, "41.6", "Poor"},
    {gradeItem::CrownHeight, stone::CrownHeight, "17", "Excellent"},
    {gradeItem::CrownHeight, stone::CrownHeight, "17.1", "Very Good"},
    {gradeItem::CrownHeight, stone::CrownHeight, "18", "Very Good"},
    {gradeItem::CrownHeight, stone::CrownHeight, "18.1", "Good"},
    {gradeItem::PavilionAngle, stone::PavilionAngle, "41.8", "Excellent"},
    {gradeItem::PavilionAngle, stone::PavilionAngle, "41.9", "Very Good"},
    {gradeItem::PavilionAngle, stone::PavilionAngle, "42.2", "Very Good"},
    {gradeItem::PavilionAngle, stone::PavilionAngle, "42.3", "Good"},
    {gradeItem::PavilionAngle, stone::PavilionAngle, "43", "Good"},
    {gradeItem::PavilionAngle, stone::PavilionAngle, "43.1", "Fair"},
    {gradeItem::PavilionAngle, stone::PavilionAngle, "43.8", "Fair"},
    {gradeItem::PavilionAngle, stone::PavilionAngle, "43.9", "Poor"},
    {gradeItem::PavilionDepth, stone::PavilionDepth, "44", "Excellent"},
    {gradeItem::PavilionDepth, stone::PavilionDepth, "44.1", "Very Good"},
    {gradeItem::TotalDepth, stone::TotalDepth, "63", "Excellent"},
    {gradeItem::TotalDepth, stone::TotalDepth, "63.1", "Very Good"},
    {gradeItem::TotalDepth, stone::TotalDepth, "64.5", "Very Good"},
    {gradeItem::TotalDepth, stone::TotalDepth, "64.6", "Good"},
    {gradeItem::TotalDepth, stone::TotalDepth, "66.5", "Good"},
    {gradeItem::TotalDepth, stone::TotalDepth, "66.6", "Fair"},
    {gradeItem::TotalDepth, stone::TotalDepth, "70.2", "Fair"},
    {gradeItem::TotalDepth, stone::TotalDepth, "70.3", "Poor"},
};

class PublishedBandEdges : public ::testing::Test {
protected:
    TempProgram t;
    Program& program = t.program;

    // The classic well-cut sample, each row graded on its value alone.
    PublishedBandEdges() {
        for (const char* file : {"Class.mdb", "Reports.mdb", "Shapes.txt"}) t.install(file);
        std::filesystem::copy_file(
            std::filesystem::path(FACETRIX_SOURCE_DIR) / "data" / "samples" / "older_generation.txt",
            t.home() / "Test.txt");
        t.loadedWindow();
        EXPECT_TRUE(GetPolishData(program, (t.home() / "Test.txt").string()));
        program.app.usLabName = "USERLAB";
        program.app.ctype = "Brilliant";
        program.app.OptInt = "0";
    }

    template <std::size_t N>
    void expectEdges(const Edge (&edges)[N], void (*grade)(Program&), const LabResult& result) {
        const ParamArray loaded = program.input.StoneParams;
        for (const Edge& e : edges) {
            program.input.StoneParams = loaded;
            program.input.StoneParams.at(static_cast<std::size_t>(e.param)) = e.value;
            grade(program);
            EXPECT_EQ(result[e.item].name, e.expected) << e.item << " = " << e.value;
        }
    }
};

TEST_F(PublishedBandEdges, IgiKeepsEachBandToItsUpperEnd) { expectEdges(kIgi, GetCnvClass1, program.classifier.igi); }

TEST_F(PublishedBandEdges, TheUserLaboratoryKeepsEachBandToItsUpperEnd) {
    expectEdges(kUserLab, GetCnvClass2, program.classifier.userLab);
}

}  // namespace
}  // namespace facetrix
