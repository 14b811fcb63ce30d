// Storing the report pictures into table "Images".

#include "app/report_pictures.h"

#include "app/reports_db_upkeep.h"
#include "common/common_state.h"
#include "platform/db/recordset.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/text_input.h"
#include "program.h"
#include "reportdb/report_picture_check.h"
#include "reportdb/reports_connection.h"
#include "vb/failure.h"
#include "vb/failure_trace.h"
#include "vb/text.h"

#include <filesystem>
#include <string>
#include <vector>

namespace facetrix::SetR7ProcessStatus {

// Rebuilds table "Images" from the names listed in "Reportimages.txt": the old rows are deleted,
// one row is added, and each picture fills the column named after its file. The work is cut into
// small steps that catch their own failures, so one bad picture does not keep the others from
// being stored. This entry point reports such failures to the operator; storeReportPictures lets
// the caller choose.
void SaveReportPhotos(Program& program) { storeReportPictures(program, PictureErrors::Shown); }

void storeReportPictures(Program& program, PictureErrors errors) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path pictureFolder = program.folder.photoFolder();
    if (!fs::is_directory(pictureFolder, ec)) return;
    if (!program.folder.present("Reportimages.txt")) {
        platform::MessageRequest message;
        message.prompt = "Images File not Present";
        program.dialogs().msgBox(message);
        return;
    }

    // Each step that fails is reported with the picture being stored, and the next runs.
    std::string current;
    // The failure is noted in the trace before the silent case returns, so a silent run leaves a
    // record too. As a default argument, the place is evaluated at each call and tells the steps
    // apart.
    const auto step = [&](auto&& body, vb::Place where = vb::Place::here()) {
        try {
            body();
        } catch (const std::exception& e) {
            vb::noteCaught(e, where);
            if (errors == PictureErrors::Silent) return;
            platform::MessageRequest message;
            message.prompt = "Error !!!    \r" + current + "\r      " + e.what();
            message.icon = platform::MsgBoxIcon::Information;
            program.dialogs().msgBox(message);
        }
    };

    std::vector<std::string> names;
    std::vector<std::string> lines;
    step([&] { lines = platform::readLines(program.folder.find("Reportimages.txt")); });
    for (const auto& line : lines)
        step([&] {
            // Names 1 to 101 are kept. Each later line fails in its own step and so is reported
            // singly.
            if (static_cast<int>(names.size()) >= kMostReportPictures)
                throw vb::Failure(vb::ErrorNumber::SubscriptOutOfRange, "Subscript out of range");
            names.push_back(line);
        });

    // Stands outside the steps: an exception thrown here leaves the function before the table is
    // touched.
    auto& connection = reportConnection(program);
    step([&] { connection.execute("DELETE FROM IMAGES"); });
    db::Recordset images;
    step([&] { images.open(connection, "Images"); });
    step([&] { images.addNew(); });
    for (const auto& name : names) {
        // Fresh for each picture: if reading fails below, the column is still written, with empty
        // bytes rather than those of the picture before.
        std::string bytes;
        fs::path file;
        current = (pictureFolder / name).string();
        step([&] {
            // A name is a plain file name inside the picture folder, never a path out of it.
            file = platform::ProgramFolder(pictureFolder).child(name);
            if (!fs::exists(file, ec)) platform::writeBytes(file, "");
            bytes = drawablePicture(program, file, platform::readBytes(file));
        });
        step([&] {
            // The last four characters are cut by count, which fits a dot and a three-letter
            // extension: "Side.bmp" fills column "Side". A shorter name would ask Left for a
            // negative length.
            if (vb::Len(name) < 4)
                throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall, "Invalid procedure call or argument");
            images.setField(vb::Left(name, vb::Len(name) - 4), bytes);
        });
        step([&] { images.update(); });
    }
    step([&] { images.close(); });
}

}  // namespace facetrix::SetR7ProcessStatus
