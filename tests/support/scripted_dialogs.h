// Dialogs for tests: every dialog shown is recorded with its texts, and answers
// come from queues the test fills beforehand.
#pragma once

#include "platform/dialogs.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace facetrix::platform {

enum class DialogKind { Message, Input, OpenFile, SaveFile, Color, Folder };

struct DialogCall {
    DialogKind kind;
    std::variant<MessageRequest, InputRequest, FileRequest, ColorRequest, FolderRequest> request;

    const MessageRequest& message() const { return std::get<MessageRequest>(request); }
    const InputRequest& input() const { return std::get<InputRequest>(request); }
    const FileRequest& file() const { return std::get<FileRequest>(request); }
    const ColorRequest& color() const { return std::get<ColorRequest>(request); }
    const FolderRequest& folder() const { return std::get<FolderRequest>(request); }
};

// Each queued answer is used once, in order, by the next dialog of its kind. With
// its queue empty a message box gets the default answer (its default button unless
// setDefaultMsgBoxAnswer says otherwise), an input box its default text, and the
// other dialogs are cancelled.
class ScriptedDialogs : public Dialogs {
public:
    void answerMsgBox(MsgBoxResult answer) { msgBoxAnswers_.push_back(answer); }
    void answerInput(std::string text) { inputAnswers_.push_back(std::move(text)); }
    void answerOpenFile(std::string path) { openAnswers_.push_back(std::move(path)); }
    void answerSaveFile(std::string path) { saveAnswers_.push_back(std::move(path)); }
    void answerColor(std::optional<std::uint32_t> color) { colorAnswers_.push_back(color); }
    void answerFolder(std::string path) { folderAnswers_.push_back(std::move(path)); }
    void setDefaultMsgBoxAnswer(std::optional<MsgBoxResult> answer) { defaultMsgBox_ = answer; }

    const std::vector<DialogCall>& calls() const { return calls_; }
    // The message boxes shown, in order, and their prompts.
    std::vector<MessageRequest> messages() const;
    std::vector<std::string> prompts() const;
    // Forgets the calls recorded so far (queued answers stay).
    void clearCalls() { calls_.clear(); }

    MsgBoxResult msgBox(const MessageRequest& request) override;
    std::string inputBox(const InputRequest& request) override;
    std::string openFile(const FileRequest& request) override;
    std::string saveFile(const FileRequest& request) override;
    std::optional<std::uint32_t> chooseColor(const ColorRequest& request) override;
    std::string chooseFolder(const FolderRequest& request) override;

private:
    std::vector<DialogCall> calls_;
    std::deque<MsgBoxResult> msgBoxAnswers_;
    std::deque<std::string> inputAnswers_, openAnswers_, saveAnswers_, folderAnswers_;
    std::deque<std::optional<std::uint32_t>> colorAnswers_;
    std::optional<MsgBoxResult> defaultMsgBox_;
};

}  // namespace facetrix::platform
