// The grading databases' view of the running program: its folder, the stone
// parameter array, the spread, and message boxes through the program's dialogs.

#include "common/app_state.h"
#include "common/classifier_state.h"
#include "engines/grading_host.h"
#include "engines/lab_database_password.h"
#include "input/input_state.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "program.h"

#include <memory>
#include <optional>

namespace facetrix {

namespace {

class ProgramGradingHost final : public GradingHost {
public:
    explicit ProgramGradingHost(Program& program) : program_(program) {}

    std::filesystem::path programFolder() const override { return program_.folder.path(); }
    // The cutting type the road read from the working copy of the export.
    std::string cuttingType() const override { return program_.app.CuttingType; }
    std::vector<std::string>& stoneParams() override { return program_.input.StoneParams; }
    double& spreadPercent() override { return program_.input.SpreadPercent; }
    void showInformation(const std::string& text) override {
        program_.dialogs().msgBox(
            {text, platform::MsgBoxButtons::OKOnly, platform::MsgBoxIcon::Information, 1, std::nullopt});
    }
    // A cell of the rule-table classifier's IGI or user-laboratory class matrix; "" outside it.
    std::string ruleMatrixCell(bool igi, int row, int col) const override {
        const ClassMatrix& m = igi ? program_.classifier.IgiClassMatrix : program_.classifier.UserLabClassMatrix;
        if (row < 0 || col < 0 || row >= static_cast<int>(m.size()) || col >= static_cast<int>(m[0].size()))
            return std::string();
        return m[static_cast<size_t>(row)][static_cast<size_t>(col)];
    }

private:
    Program& program_;
};

}  // namespace

std::unique_ptr<GradingHost> makeProgramGradingHost(Program& program) {
    return std::make_unique<ProgramGradingHost>(program);
}

}  // namespace facetrix
