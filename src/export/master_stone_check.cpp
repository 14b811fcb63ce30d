// The master-stone check: every row of Master compared with the scan export, the
// measured value, difference, verdict and failure count written back in place, one
// message with the outcome, then the report built on the table.

#include "export/master_stone_check.h"

#include "common/app_state.h"
#include "common/profile_readers.h"
#include "common/shape_names.h"
#include "platform/db/recordset.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "program.h"
#include "reportdb/reports_connection.h"
#include "reports/show_report.h"
#include "vb/number.h"
#include "vb/step.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace facetrix {

namespace {

std::string outcomeMessage(int failures) {
    if (failures == 0) return "Congratulations !!! Your Machine is correctly calibrated...Please kindly proceed";
    if (failures <= 3)
        return "Sorry !!! You may need to re-measure your master stone. \r"
               "Check whether you are measuring same stone and your master stone is clean.";
    return "Please contact the Facetrix support team through the support line of your installation.\r"
           "For complaints, chat with the support team through your installation's support chat.\r"
           "E-mail: the support address given with your installation.";
}

// The decimals the text's leading number writes: 2 for "34.70", 1 for "34.5 mm", 0 for "35".
int decimalsOf(const std::string& text) {
    const auto point = text.find_first_of(".");
    if (point == std::string::npos) return 0;
    const auto digit = [&](std::size_t i) {
        return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
    };
    std::size_t end = point + 1;
    while (digit(end)) ++end;
    // A point that ends the leading number only ("1.2.3" counts "2").
    for (std::size_t i = 0; i < point; ++i)
        if (!(digit(i) || text[i] == ' ' || text[i] == '-' || text[i] == '+')) return 0;
    return static_cast<int>(end - point - 1);
}

// A difference above the tolerance at the decimals the figures are written with, so that
// a difference equal to the tolerance is not made larger by the binary arithmetic
// (34.70 - 34.5 against 0.20).
bool aboveTolerance(double difference, double tolerance, int decimals) {
    const double scale = std::pow(10.0, std::min(decimals, 12));
    return std::round(difference * scale) > std::round(tolerance * scale);
}

}  // namespace

void cmdMaster_Click(Program& program) {
    StatusViews& views = *program.app.statusViews;
    const auto testFile = program.folder.find("Test.txt");
    views.showMasterCaption("Please Wait");

    program.app.ctype = GetString("NumericalParameters", "CUTTING_TYPE", testFile);
    if (!isBrilliant(program.app.ctype)) {
        platform::MessageRequest refusal;
        refusal.prompt = "Master Stone is not proper, please check again.";
        refusal.icon = platform::MsgBoxIcon::Critical;
        refusal.title = "Invaild Master Stone";
        program.dialogs().msgBox(refusal);
        views.showMasterCaption("Master Stone");
        return;
    }

    // A missing table or column, an empty key, reference or tolerance, or an update
    // the table refuses stops the pass; the rows updated before keep their values.
    int failures = 0;
    db::Recordset& rows = program.recordWriters.Rec;  // the main window's working recordset
    const auto failure = vb::firstFailureEnds([&] {
        if (rows.isOpen()) rows.close();
        rows.open(reportConnection(program), "select * from Master");
        while (!rows.isEOF()) {
            rows.setField(0, failures + 1);
            const std::string key = rows.field(1).toText();
            const std::string measuredText = GetString("NumericalParameters", key, testFile);
            const std::string referenceText = rows.field(2).toText(), toleranceText = rows.field(4).toText();
            const double measured = vb::Val(measuredText);
            const double reference = vb::Val(referenceText);
            rows.setField(3, measured);
            const double difference = std::fabs(measured - reference);
            const double tolerance = vb::Val(toleranceText);
            rows.setField(5, difference);
            const int decimals =
                std::max({decimalsOf(measuredText), decimalsOf(referenceText), decimalsOf(toleranceText)});
            if (aboveTolerance(difference, tolerance, decimals)) {
                rows.setField(6, "Not OK");
                ++failures;
            } else {
                rows.setField(6, "OK");
            }
            rows.update();
            rows.moveNext();
        }
    });
    vb::step([&] {
        if (rows.isOpen()) rows.close();
    });
    if (failure) {
        platform::MessageRequest message;
        message.prompt = *failure;
        message.icon = platform::MsgBoxIcon::Critical;
        program.dialogs().msgBox(message);
        views.showMasterCaption("Master Stone");
        return;
    }

    platform::MessageRequest outcome;
    outcome.prompt = outcomeMessage(failures);
    program.dialogs().msgBox(outcome);
    vb::step([&] { ShowCheckReport(program, "MasterStone.rpt"); });
    views.showMasterCaption("Master Stone");
}

}  // namespace facetrix
