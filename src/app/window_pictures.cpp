#include "app/window_pictures.h"

#include "forms/forms.h"
#include "forms/picture_not_shown.h"
#include "platform/dialogs.h"
#include "program.h"
#include "reports/operator_message.h"

namespace facetrix {

std::string pictureNotShown(Program& program, const std::filesystem::path& path) {
    std::error_code missing;
    if (!std::filesystem::is_regular_file(path, missing)) return "was not found";
    if (const std::string why = program.forms.host().pictureProblem(path.string()); !why.empty())
        return "cannot be read: " + why;
    return {};
}

void tellPicturesNotShown(Program& program, const std::vector<std::filesystem::path>& pictures) {
    if (!program.forms.host().showsWindows()) return;
    std::string text;
    for (const auto& path : pictures) {
        // A missing one leaves its place empty, as in a folder installed without pictures;
        // one that is there but cannot be drawn is damaged.
        std::error_code missing;
        if (!std::filesystem::is_regular_file(path, missing)) continue;
        if (const std::string why = pictureNotShown(program, path); !why.empty())
            text += (text.empty() ? "" : "\r\n") + forms::pictureNotShownText(path.string(), why);
    }
    if (!text.empty()) tellOperator(program, text, platform::MsgBoxIcon::Information);
}

}  // namespace facetrix
