// A Program on a fresh copy of the GIA test folder, with scripted dialogs, the main
// window loaded, a well-cut stone in StoneParams, and gradings called with the main
// window's arguments.
#pragma once

#include "common/app_state.h"
#include "common/round_off.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/grading_host.h"
#include "gia/gia_test_home.h"
#include "input/input_state.h"
#include "platform/fs.h"
#include "platform/settings.h"
#include "program.h"
#include "support/main_window_load.h"
#include "support/sample_stone_values.h"
#include "support/scripted_dialogs.h"
#include "support/test_event_loop.h"
#include "vb/number.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace facetrix::test {

// The main window's editing steps as the suggestion searches drive them: a value set
// into StoneParams as its plain decimal text.
struct TestSuggestionWindow : SuggestionWindow {
    explicit TestSuggestionWindow(Program& program) : program(program) {}
    void setFBox(int16_t value) override { fBox = value; }
    void setEsPav(double) override {}
    void setEsCrn(double) override {}
    void setBoxText(int, const std::string&) override {}
    void setChangedParamIndex(int16_t index) override { changedParamIndex = index; }
    void UpdateData(bool) override { ++updates; }
    void SetAutoData(int16_t index, double value) override {
        program.input.StoneParams[static_cast<size_t>(index)] = vb::CStr(value);
    }
    void UpdateFieldData(float index, double value) override { SetAutoData(static_cast<int16_t>(index), value); }
    void SetData(int16_t index, double value) override { SetAutoData(index, value); }
    Program& program;
    int16_t fBox = 0, changedParamIndex = 0;
    int updates = 0;
};

struct GiaTestProgram {
    GiaTestProgram()
        : home(freshGiaHome()),
          program(platform::ProgramFolder(home, home / "root"), platform::SettingsStore(home / "settings.ini")) {
        program.useDialogs(dialogs);
        program.forms.setEventLoop(loop);
        loadMainWindow(program);
        program.engines.host().window = &window;
        for (int i = 0; i < 54; ++i) program.input.StoneParams[static_cast<size_t>(i)] = std::string("0");
        for (const auto& [i, v] : facetrix::testing::kSampleStoneValues)
            program.input.StoneParams[static_cast<size_t>(i)] = v;
        program.app.CuttingType = "Brilliant";  // as the start-up road reads it from the export
    }
    // A hook started in the background may still be writing here: never throw from cleanup.
    ~GiaTestProgram() {
        std::error_code ignored;
        for (int attempt = 0; attempt < 3 && std::filesystem::exists(home, ignored); ++attempt)
            std::filesystem::remove_all(home, ignored);
    }

    std::string& param(int index) { return program.input.StoneParams[static_cast<size_t>(index)]; }

    // FindGrade with the arguments the main window's grading dispatch passes (the
    // FacetWare girdle thickness given or 2.51).
    std::string grade(GiaFamilyEngine& engine, const std::string& girdleThickness = "2.51") {
        auto p = [&](int i) { return param(i); };
        return engine.FindGrade(vb::CStr(xPublicVar::RoundOff(vb::Val(p(2)), 0)), p(4), p(7), p(14), p(16), p(26),
                                p(28), p(20), p(22), p(33), p(35), p(43), p(11), p(30), p(48), p(47), p(31), p(30),
                                girdleThickness, "61");
    }

    // Replaces keys of the scan export "Test.txt" (adding those it lacks); a value of
    // nullptr removes the key.
    void setExportKeys(const std::vector<std::pair<std::string, const char*>>& keys) {
        const auto file = home / "Test.txt";
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            bool replaced = false;
            for (const auto& [key, value] : keys)
                if (line.rfind(key + "=", 0) == 0) replaced = true;
            if (!replaced) lines.push_back(line);
        }
        for (const auto& [key, value] : keys)
            if (value) lines.push_back(key + "=" + value);
        std::ofstream out(file, std::ios::trunc);
        for (const auto& line : lines) out << line << "\r\n";
    }

    std::filesystem::path home;
    platform::ScriptedDialogs dialogs;
    forms::TestEventLoop loop;  // made before the program, so it outlives the windows
    Program program;
    TestSuggestionWindow window{program};
};

}  // namespace facetrix::test
