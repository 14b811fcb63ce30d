#include "reportdb/report_picture_check.h"

#include "forms/forms.h"
#include "forms/picture_not_shown.h"
#include "platform/dialogs.h"
#include "program.h"
#include "symmetry/pixel_picture.h"
#include "vb/failure.h"
#include "vb/failure_trace.h"
#include "vb/text.h"

namespace facetrix {
namespace {

// Why the picture cannot be drawn, "" when it can. With windows the windows' own reader
// judges it; without, the JPEG and bitmap reader judges a file named as one of those (the
// report's drawing knows more formats, which are left to it).
std::string pictureProblem(Program& program, const std::filesystem::path& file, const std::string& bytes) {
    auto& host = program.forms.host();
    if (host.showsWindows()) return host.pictureProblem(file.string());
    const std::string extension = vb::LCase(file.extension().string());
    if (extension != ".jpg" && extension != ".jpeg" && extension != ".bmp") return {};
    try {
        decodePicture(bytes);
    } catch (const vb::Failure& e) {
        vb::noteCaught(e);
        return e.what();
    }
    return {};
}

}  // namespace

std::string drawablePicture(Program& program, const std::filesystem::path& file, std::string bytes) {
    if (bytes.empty()) return bytes;
    const std::string why = pictureProblem(program, file, bytes);
    if (why.empty()) return bytes;
    platform::MessageRequest message;
    message.prompt = forms::pictureNotShownText(file.string(), "cannot be read: " + why);
    message.icon = platform::MsgBoxIcon::Information;
    message.title = "";
    program.dialogs().msgBox(message);
    return {};
}

}  // namespace facetrix
