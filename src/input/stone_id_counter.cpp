// Archive copies, the re-measure limit and the measurement log of each scan.

#include "input/stone_id_counter.h"

#include "common/app_state.h"
#include "common/profile_readers.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/program_end.h"
#include "platform/text_input.h"
#include "program.h"
#include "vb/failure.h"
#include "vb/number.h"

#include <cstdio>

namespace facetrix {

namespace {

// The archive path of one measurement; the name must stay a plain file name.
std::filesystem::path archivePath(const StoneExportRule& rule, const std::string& name) {
    // The length 3 keeps the NUL in the set of refused characters; without it the set would end
    // after the backslash. A stone id such as "A/1" fails here, before any copy is made.
    const bool plain = !name.empty() && name != "." && name != ".." &&
                       name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
    if (!plain) throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall, "Not a file name: " + name);
    return std::filesystem::path(rule.archiveFolder) / name;
}

std::string twoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

void message(Program& program, const std::string& prompt, std::optional<std::string> title) {
    platform::MessageRequest request;
    request.prompt = prompt;
    request.icon = platform::MsgBoxIcon::Critical;
    request.title = std::move(title);
    program.dialogs().msgBox(request);
}

}  // namespace

std::vector<StoneExportRule> readStoneExportRules(Program& program, const std::string& name) {
    platform::ListInput items(program.folder.find(name));
    std::vector<StoneExportRule> rules;
    // The end is tested only between records, so a file that stops inside one fails in
    // items.next() and yields no partial rule.
    while (!items.atEnd()) {
        StoneExportRule rule;
        rule.suffix = items.next();
        rule.sourceFile = items.next();
        rule.archiveFolder = items.next();
        rule.idSeparator = items.next();
        rule.counterSuffix = items.next();
        rules.push_back(rule);
    }
    return rules;
}

// Takes the rules one by one, finds the first free number for each and copies its source file
// under that number. The id, counter and label are set after the loop, from the last record read.
void Stnid(Program& program) {
    auto& input = program.input;
    const auto ruleFile = program.folder.find("Stone_Export.txt");
    if (!std::filesystem::exists(ruleFile)) {
        const std::string path = ruleFile.string();
        message(program, path + " does not exist  ", path + " NOT FOUND");
        endProgram();
    }
    const std::string stoneId = GetString("NumericalParameters", "STONE_ID", program.folder.find("test.txt"));

    platform::ListInput items(ruleFile);
    // Declared outside the loop because the last record is still needed afterwards to build the
    // name that is logged and shown.
    StoneExportRule rule;
    std::string counter;  // stays empty when the file holds no record
    const double limit = vb::Val(program.app.OptLmt);
    while (!items.atEnd()) {
        rule.suffix = items.next();
        rule.sourceFile = items.next();
        rule.archiveFolder = items.next();
        rule.idSeparator = items.next();
        rule.counterSuffix = items.next();
        const auto source = program.folder.find(rule.sourceFile);
        int n = 1;
        while (std::filesystem::exists(archivePath(rule, archiveName(rule, stoneId, std::to_string(n))))) {
            ++n;
            // Tested only after a name was found taken. With a limit of 3 the numbers 1 to 3 can
            // be used; when all three exist, n becomes 4 and the session ends. With a limit of 0 a
            // first measurement still passes.
            if (n > limit) {
                message(
                    program,
                    "You are not allowed to measure it more then " + program.app.OptLmt + " Times...Ending the session",
                    std::nullopt);
                endProgram();
            }
        }
        const auto target = archivePath(rule, archiveName(rule, stoneId, std::to_string(n)));
        // A source file that is not there is passed over without a message, but its number is
        // still taken as the counter.
        if (std::filesystem::exists(source)) platform::copyFile(source, target);
        counter = std::to_string(n);
    }

    // With id "A17", separator "_", counter "2", an empty counter suffix and suffix ".txt", this
    // gives "A17_2.txt".
    input.StoneIdWithCounter = archiveName(rule, stoneId, counter);
    input.StoneIdCounter = counter;
    input.StoneId = stoneId;
    const auto now = program.clock().now();
    const std::string date = std::to_string(now.year) + "-" + twoDigits(now.month) + "-" + twoDigits(now.day);
    const std::string time = twoDigits(now.hour) + ":" + twoDigits(now.minute) + ":" + twoDigits(now.second);
    // Stone_Name.txt grows by one line per scan, while Stone_last.txt is rewritten and holds only
    // the newest name.
    platform::appendLines(program.folder.find("Stone_Name.txt"), {date + " " + time + " " + input.StoneIdWithCounter});
    platform::writeLines(program.folder.find("Stone_last.txt"), {input.StoneIdWithCounter});
    mainwin::setStoneIdCaption(program, "Stone_ID= " + input.StoneIdWithCounter);
}

}  // namespace facetrix
