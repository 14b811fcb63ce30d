// The grade export written whole, or taken away and told.

#include "common/grade_export_file.h"

#include "common/app_state.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "program.h"
#include "vb/step.h"

#include <string>

namespace facetrix {

// Runs the caller's write under a guard whose result decides the rest: no failure drops an older
// notice about this file, a failure closes, deletes, notes and tells, in that order.
void writeGradeExport(Program& program, std::ofstream& stream, const std::function<void()>& write) {
    const auto file = program.folder.find("Grade.txt");
    std::string& noted = program.app.fileNotWritten;
    auto failure = vb::firstFailureEnds([&] {
        write();
        // Buffered lines may reach the disk only here, so a full disk can show up after write has
        // returned normally.
        stream.flush();
        if (!stream) throw vb::Failure("it could not be written");
    });
    if (!failure) {
        // The blank ends the path, so a notice about a longer name beginning alike stays.
        if (noted.find(file.string() + " ") != std::string::npos) noted.clear();
        return;
    }
    vb::step([&] {
        if (stream.is_open()) stream.close();
    });
    vb::step([&] { program.folder.deleteIfPresent("Grade.txt"); });
    // The sentence below adds its own full stop.
    if (!failure->empty() && failure->back() == '.') failure->pop_back();
    noted = "The grade export " + file.string() + " was not written: " + *failure +
            ". No part of it was kept: its blocks before that one are not the stone's whole export.";
    platform::MessageRequest message;
    message.prompt = noted;
    message.icon = platform::MsgBoxIcon::Exclamation;
    vb::step([&] { program.dialogs().msgBox(message); });
}

}  // namespace facetrix
