// The report pictures: the files named in "Reportimages.txt", read from the
// "ReportPhoto" folder at the drive root, stored whole in the one row of "Images".

#include "common/app_state.h"
#include "common/common_state.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "program.h"
#include "reportdb/import_line_scheme.h"
#include "reportdb/report_picture_check.h"
#include "reportdb/reports_connection.h"
#include "reportdb/scan_import.h"
#include "vb/step.h"

#include <string>
#include <vector>

namespace facetrix {
namespace {

constexpr std::size_t kMostPictures = 101;

}  // namespace

void SavePictures(Program& program) {
    using vb::step;
    const auto photoFolder = program.folder.photoFolder();
    std::error_code missing;
    if (!std::filesystem::is_directory(photoFolder, missing)) return;

    if (!program.folder.present("Reportimages.txt")) {
        platform::MessageRequest message;
        message.prompt = "Images File not Present";
        program.dialogs().msgBox(message);
        return;
    }
    auto names = importLines(program.folder.find("Reportimages.TXT"));
    if (names.size() > kMostPictures) names.resize(kMostPictures);

    auto& connection = reportConnection(program);
    ImportTransaction transaction(connection);
    step([&] { connection.execute("DELETE FROM IMAGES"); });

    auto& pRec = program.app.pRec;
    closeWhenOpen(pRec);
    step([&] { pRec.open(connection, "Images"); });
    step([&] { pRec.addNew(); });

    // A picture's column is its file name less the last four characters (the dot and
    // a three-letter extension). The names come from a file: one that would leave the
    // picture folder, or names the folder itself, is passed over; a listed picture that
    // is missing, or cannot be drawn, stores an empty value.
    const platform::ProgramFolder pictures(photoFolder, program.folder.driveRoot());
    for (const auto& name : names) {
        if (name.size() <= 4) continue;
        const std::string column = name.substr(0, name.size() - 4);
        step([&] {
            const auto file = pictures.child(name);
            std::string bytes;
            step([&] { bytes = platform::readBytes(file); });
            pRec.setField(column, drawablePicture(program, file, std::move(bytes)));
        });
        step([&] { pRec.update(); });
    }
    closeWhenOpen(pRec);
}

}  // namespace facetrix
