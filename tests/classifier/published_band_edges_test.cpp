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
    const char* row;  // the rule parameter, as the class matrix names its row
    int param;        // the stone's value graded by that row
    const char* value;
    const char* expected;
};

// IGI: Ideal, Excellent and Very Good as published; beyond Very Good the next band is
// the five-grade Very Good envelope (table 50-66, crown 26.5-38.5, total depth to 64.5),
// or Fair where IGI's Good ends with its Very Good (pavilion depth 44.8).
constexpr Edge kIgi[] = {
    {"TABLE_PC", stone::Table, "60", "Ideal"},
    {"TABLE_PC", stone::Table, "60.1", "Excellent"},
    {"TABLE_PC", stone::Table, "63.5", "Excellent"},
    {"TABLE_PC", stone::Table, "63.6", "Good"},
    {"CROWN_ANGLE_DEG", stone::CrownAngle, "36", "Ideal"},
    {"CROWN_ANGLE_DEG", stone::CrownAngle, "36.1", "Excellent"},
    {"CROWN_ANGLE_DEG", stone::CrownAngle, "36.3", "Excellent"},
    {"CROWN_ANGLE_DEG", stone::CrownAngle, "36.4", "Very Good"},
    {"CROWN_ANGLE_DEG", stone::CrownAngle, "36.8", "Very Good"},
    {"CROWN_ANGLE_DEG", stone::CrownAngle, "36.9", "Good"},
    {"PAVILION_DEPTH_PC", stone::PavilionDepth, "44", "Ideal"},
    {"PAVILION_DEPTH_PC", stone::PavilionDepth, "44.1", "Excellent"},
    {"PAVILION_DEPTH_PC", stone::PavilionDepth, "44.3", "Excellent"},
    {"PAVILION_DEPTH_PC", stone::PavilionDepth, "44.4", "Very Good"},
    {"PAVILION_DEPTH_PC", stone::PavilionDepth, "44.8", "Very Good"},
    {"PAVILION_DEPTH_PC", stone::PavilionDepth, "44.9", "Fair"},
    {"TOTAL_DEPTH_PC", stone::TotalDepth, "62.5", "Ideal"},
    {"TOTAL_DEPTH_PC", stone::TotalDepth, "62.6", "Excellent"},
    {"TOTAL_DEPTH_PC", stone::TotalDepth, "63", "Excellent"},
    {"TOTAL_DEPTH_PC", stone::TotalDepth, "63.1", "Good"},
};

// The user laboratory: Excellent is GIA's Excellent envelope, Very Good, Good and Fair the
// published five-grade envelopes; Poor lies beyond Fair.
constexpr Edge kUserLab[] = {
    {"TABLE_PC", stone::Table, "62", "Excellent"},
    {"TABLE_PC", stone::Table, "62.1", "Very Good"},
    {"TABLE_PC", stone::Table, "66", "Very Good"},
    {"TABLE_PC", stone::Table, "66.1", "Good"},
    {"TABLE_PC", stone::Table, "69", "Good"},
    {"TABLE_PC", stone::Table, "69.1", "Fair"},
    {"TABLE_PC", stone::Table, "72", "Fair"},
    {"TABLE_PC", stone::Table, "72.1", "Poor"},
    {"CROWN_ANGLE_DEG", stone::CrownAngle, "36.5", "Excellent"},
    {"CROWN_ANGLE_DEG", stone::CrownAngle, "36.6", "Very Good"},
    {"CROWN_ANGLE_DEG", stone::CrownAngle, "38.5", "Very Good"},
    {"CROWN_ANGLE_DEG", stone::CrownAngle, "38.6", "Good"},
    {"CROWN_ANGLE_DEG", stone::CrownAngle, "40", "Good"},
    {"CROWN_ANGLE_DEG", stone::CrownAngle, "40.1", "Fair"},
    {"CROWN_ANGLE_DEG", stone::CrownAngle, "41.5", "Fair"},
    {"CROWN_ANGLE_DEG", stone::CrownAngle, "41.6", "Poor"},
    {"CROWN_HEIGHT_PC", stone::CrownHeight, "17", "Excellent"},
    {"CROWN_HEIGHT_PC", stone::CrownHeight, "17.1", "Very Good"},
    {"CROWN_HEIGHT_PC", stone::CrownHeight, "18", "Very Good"},
    {"CROWN_HEIGHT_PC", stone::CrownHeight, "18.1", "Good"},
    {"PAVILION_ANGLE_DEG", stone::PavilionAngle, "41.8", "Excellent"},
    {"PAVILION_ANGLE_DEG", stone::PavilionAngle, "41.9", "Very Good"},
    {"PAVILION_ANGLE_DEG", stone::PavilionAngle, "42.2", "Very Good"},
    {"PAVILION_ANGLE_DEG", stone::PavilionAngle, "42.3", "Good"},
    {"PAVILION_ANGLE_DEG", stone::PavilionAngle, "43", "Good"},
    {"PAVILION_ANGLE_DEG", stone::PavilionAngle, "43.1", "Fair"},
    {"PAVILION_ANGLE_DEG", stone::PavilionAngle, "43.8", "Fair"},
    {"PAVILION_ANGLE_DEG", stone::PavilionAngle, "43.9", "Poor"},
    {"PAVILION_DEPTH_PC", stone::PavilionDepth, "44", "Excellent"},
    {"PAVILION_DEPTH_PC", stone::PavilionDepth, "44.1", "Very Good"},
    {"TOTAL_DEPTH_PC", stone::TotalDepth, "63", "Excellent"},
    {"TOTAL_DEPTH_PC", stone::TotalDepth, "63.1", "Very Good"},
    {"TOTAL_DEPTH_PC", stone::TotalDepth, "64.5", "Very Good"},
    {"TOTAL_DEPTH_PC", stone::TotalDepth, "64.6", "Good"},
    {"TOTAL_DEPTH_PC", stone::TotalDepth, "66.5", "Good"},
    {"TOTAL_DEPTH_PC", stone::TotalDepth, "66.6", "Fair"},
    {"TOTAL_DEPTH_PC", stone::TotalDepth, "70.2", "Fair"},
    {"TOTAL_DEPTH_PC", stone::TotalDepth, "70.3", "Poor"},
};

// The class a matrix gives the row of that name.
std::string rowClass(const ClassMatrix& m, const std::string& row) {
    for (const auto& cells : m)
        if (cells[0] == row) return cells[3];
    return "<no row " + row + ">";
}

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
    void expectEdges(const Edge (&edges)[N], void (*grade)(Program&), const ClassMatrix& result) {
        const ParamArray loaded = program.input.StoneParams;
        for (const Edge& e : edges) {
            program.input.StoneParams = loaded;
            program.input.StoneParams.at(static_cast<std::size_t>(e.param)) = e.value;
            grade(program);
            EXPECT_EQ(rowClass(result, e.row), e.expected) << e.row << " = " << e.value;
        }
    }
};

TEST_F(PublishedBandEdges, IgiKeepsEachBandToItsUpperEnd) {
    expectEdges(kIgi, GetCnvClass1, program.classifier.IgiClassMatrix);
}

TEST_F(PublishedBandEdges, TheUserLaboratoryKeepsEachBandToItsUpperEnd) {
    expectEdges(kUserLab, GetCnvClass2, program.classifier.UserLabClassMatrix);
}

}  // namespace
}  // namespace facetrix
