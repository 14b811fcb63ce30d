// Recording and answering dialogs from the test's queues.

#include "support/scripted_dialogs.h"

namespace facetrix::platform {
namespace {

// The value is moved out before pop_front destroys its element. An empty queue gives nullopt, so
// each caller picks its own fallback.
template <typename T>
std::optional<T> takeFront(std::deque<T>& queue) {
    if (queue.empty()) return std::nullopt;
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}

}  // namespace

std::vector<MessageRequest> ScriptedDialogs::messages() const {
    std::vector<MessageRequest> out;
    // The kind is tested first because message() uses std::get, which throws when the call holds
    // another request type.
    for (const auto& call : calls_)
        if (call.kind == DialogKind::Message) out.push_back(call.message());
    return out;
}

std::vector<std::string> ScriptedDialogs::prompts() const {
    std::vector<std::string> out;
    // The list messages() returns is a temporary that the loop keeps alive until it ends.
    for (const auto& m : messages()) out.push_back(m.prompt);
    return out;
}

MsgBoxResult ScriptedDialogs::msgBox(const MessageRequest& request) {
    calls_.push_back({DialogKind::Message, request});
    if (auto answer = takeFront(msgBoxAnswers_)) return *answer;
    // Reached only with the queue empty; an answer set by the test wins over the request's own
    // default.
    return defaultMsgBox_.value_or(defaultAnswer(request));
}

std::string ScriptedDialogs::inputBox(const InputRequest& request) {
    calls_.push_back({DialogKind::Input, request});
    // A queued empty string is returned as it is; only an empty queue gives the default text.
    return takeFront(inputAnswers_).value_or(request.defaultText);
}

std::string ScriptedDialogs::openFile(const FileRequest& request) {
    calls_.push_back({DialogKind::OpenFile, request});
    return takeFront(openAnswers_).value_or("");
}

std::string ScriptedDialogs::saveFile(const FileRequest& request) {
    calls_.push_back({DialogKind::SaveFile, request});
    return takeFront(saveAnswers_).value_or("");
}

std::optional<std::uint32_t> ScriptedDialogs::chooseColor(const ColorRequest& request) {
    calls_.push_back({DialogKind::Color, request});
    // The queue holds optionals, so a queued nullopt (a scripted cancel) and an empty queue both
    // come out as nullopt.
    return takeFront(colorAnswers_).value_or(std::nullopt);
}

std::string ScriptedDialogs::chooseFolder(const FolderRequest& request) {
    calls_.push_back({DialogKind::Folder, request});
    return takeFront(folderAnswers_).value_or("");
}

}  // namespace facetrix::platform
