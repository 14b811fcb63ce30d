// The symmetry grading's costs: one unseen load and unload of the GIA symmetry window
// on the sample stone (both passes, class names, grid, FacetWare symmetry record), and
// the optical-symmetry calculation on a picture of 600 x 600 pixels. Each timed run must
// give the known result (the sample's GIA-E, the disc's 99.61 %), or the benchmark fails.
#include "app/frmgrading.h"
#include "common/common_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/symmetry_state.h"
#include "forms/forms.h"
#include "input/input_state.h"
#include "platform/db/recordset.h"
#include "platform/fs.h"
#include "platform/settings.h"
#include "program.h"
#include "support/checks.h"
#include "support/installed_home.h"
#include "support/scripted_dialogs.h"
#include "symmetry/frm_opti.h"
#include "symmetry/gia_symmetry_step.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace facetrix {
namespace {

// A program folder installed from the built one, removed at the end.
struct BenchProgram {
    std::filesystem::path path;
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<Program> program;
    BenchProgram() {
        std::string pattern = (std::filesystem::temp_directory_path() / "facetrix-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
        // The main window's load, which the GIA symmetry window's load touches, needs the
        // installed folder whole (the GIA data files joined).
        bench::makeInstalledHome(path);
        program = std::make_unique<Program>(platform::ProgramFolder(path, path),
                                            platform::SettingsStore(path / "settings.ini"));
        program->useDialogs(dialogs);
    }
    ~BenchProgram() {
        program.reset();
        std::filesystem::remove_all(path);
    }
};

// The overall row of the symmetry table and its column of the class name.
constexpr std::size_t kOverallRow = 22, kOverallClass = 4;

void GiaSymmetryLoad(benchmark::State& state) {
    BenchProgram b;
    Program& p = *b.program;
    // The main window loads first: its load clears the loaded-stone flag.
    p.forms.get<frmgrading>(p).AGSLabs.setText("GIA");
    p.input.StoneLoaded = true;
    p.grading.CutLabIndex = lab::GIA;
    if (!p.common.ReportConnection.isOpen()) p.common.ReportConnection.open(b.path / "Reports.mdb");
    auto& overall = p.symmetry.SymDetailTable[kOverallRow][kOverallClass];
    for (auto _ : state) {
        // Emptied first, so that only the load can give them back.
        p.symmetry.SymGrade = vb::Variant();
        overall.clear();
        refreshGiaSymmetry(p);
        if (p.symmetry.SymGrade.isEmpty() || p.symmetry.SymGrade.toNumber() != 0 || overall != "GIA-E")
            bench::fail("the GIA symmetry of the sample stone is \"" + overall + "\", not GIA-E");
    }
    db::Recordset rs;
    rs.open(p.common.ReportConnection, "SELECT OVERALL_SYM_4 FROM GIA_Facetware_SYM");
    bench::require(!rs.isEOF() && rs.field(0).toText() == "GIA-E",
                   "the FacetWare symmetry record does not hold the sample's GIA-E");
}
BENCHMARK(GiaSymmetryLoad)->Unit(benchmark::kMicrosecond);

// The optical symmetry of discBitmap's disc in 32 sections.
constexpr const char* kDiscSymmetry = "99.61%";

// A 600 x 600 bitmap: a bright disc of radius 250 on black.
std::string discBitmap() {
    const int side = 600;
    const std::size_t stride = side * 3, offset = 54;
    std::string s(offset + stride * side, '\0');
    auto put32 = [&](std::size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) s[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i) & 0xFF);
    };
    s[0] = 'B', s[1] = 'M';
    put32(10, offset);
    put32(14, 40);
    put32(18, side);
    put32(22, side);
    s[26] = 1;
    s[28] = 24;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if ((x - 300) * (x - 300) + (y - 300) * (y - 300) <= 250 * 250)
                for (int c = 0; c < 3; ++c)
                    s[offset + stride * static_cast<std::size_t>(y) + x * 3 + c] = static_cast<char>(200 + c);
    return s;
}

void OpticalSymmetry(benchmark::State& state) {
    BenchProgram b;
    Program& p = *b.program;
    platform::writeBytes(b.path / "stone.bmp", discBitmap());
    auto& window = p.forms.get<FrmOpti>(p);
    window.Load();
    window.BGValue.setText("170");
    window.MJSteps.setListIndex(4);
    b.dialogs.answerOpenFile((b.path / "stone.bmp").string());
    window.BtnOK_Click();
    for (auto _ : state) {
        window.sWper.setCaption("");
        window.BtnCHECK_Click();
        // The sections of the centred disc are alike but for its edge drawn in pixels.
        if (window.sWper.Caption() != kDiscSymmetry)
            bench::fail("the optical symmetry of the disc is \"" + window.sWper.Caption() + "\", not " + kDiscSymmetry);
    }
}
BENCHMARK(OpticalSymmetry)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace facetrix
