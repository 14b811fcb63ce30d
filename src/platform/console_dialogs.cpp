// Writes each dialog to the console with the answer it got, one block per dialog.

#include "platform/console_dialogs.h"

namespace facetrix::platform {
namespace {

// Answers dialogs without waiting for anyone: a request is printed with its outcome and the call
// returns at once. A message takes the answer worked out by defaultAnswer, and an input box hands
// back its own default text. The file, folder and colour choosers print a cancellation and return
// an empty result. The output stream and the fallback title are shared by the dialogs, and each
// block ends with a flush, so it is out before the caller goes on.
const char* buttonName(MsgBoxResult r) {
    switch (r) {
        case MsgBoxResult::OK:
            return "OK";
        case MsgBoxResult::Cancel:
            return "Cancel";
        case MsgBoxResult::Abort:
            return "Abort";
        case MsgBoxResult::Retry:
            return "Retry";
        case MsgBoxResult::Ignore:
            return "Ignore";
        case MsgBoxResult::Yes:
            return "Yes";
        case MsgBoxResult::No:
            return "No";
    }
    // Reached only by a value outside the cases above, which still prints something.
    return "?";
}

// CR LF and lone CRs of the message as plain line ends on the console.
std::string consoleText(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            // Skips the LF of a CR LF pair so that it gives one line end: "A\r\nB\rC" becomes
            // "A\nB\nC".
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

MsgBoxResult ConsoleDialogs::msgBox(const MessageRequest& request) {
    const MsgBoxResult answer = defaultAnswer(request);
    out_ << "[" << request.title.value_or(programTitle_) << "] " << consoleText(request.prompt) << "\n  -> "
         << buttonName(answer) << std::endl;
    return answer;
}

std::string ConsoleDialogs::inputBox(const InputRequest& request) {
    // Only the prompt has its line ends converted; the default text is printed exactly as it is
    // returned.
    out_ << "[" << request.title.value_or(programTitle_) << "] " << consoleText(request.prompt) << "\n  -> \""
         << request.defaultText << "\"" << std::endl;
    return request.defaultText;
}

std::string ConsoleDialogs::openFile(const FileRequest& request) {
    out_ << "[" << request.title << "] open dialog cancelled (no display)" << std::endl;
    return "";
}

std::string ConsoleDialogs::saveFile(const FileRequest& request) {
    out_ << "[" << request.title << "] save dialog cancelled (no display)" << std::endl;
    return "";
}

std::optional<std::uint32_t> ConsoleDialogs::chooseColor(const ColorRequest&) {
    out_ << "[" << programTitle_ << "] colour dialog cancelled (no display)" << std::endl;
    // No value, rather than some colour, so a cancelled choice cannot be taken for a picked one.
    return std::nullopt;
}

std::string ConsoleDialogs::chooseFolder(const FolderRequest& request) {
    out_ << "[" << request.title << "] folder dialog cancelled (no display)" << std::endl;
    return "";
}

}  // namespace facetrix::platform
