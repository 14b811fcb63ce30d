// Dialogs for an unattended run without a display: each message goes to the
// console and is answered at once with its default button; file, colour and
// folder dialogs are cancelled.
#pragma once

#include "platform/dialogs.h"

#include <iostream>
#include <string>

namespace facetrix::platform {

class ConsoleDialogs : public Dialogs {
public:
    explicit ConsoleDialogs(std::ostream& out = std::cerr, std::string programTitle = kProgramTitle)
        : out_(out), programTitle_(std::move(programTitle)) {}

    MsgBoxResult msgBox(const MessageRequest& request) override;
    std::string inputBox(const InputRequest& request) override;
    std::string openFile(const FileRequest& request) override;
    std::string saveFile(const FileRequest& request) override;
    std::optional<std::uint32_t> chooseColor(const ColorRequest& request) override;
    std::string chooseFolder(const FolderRequest& request) override;

private:
    std::ostream& out_;
    std::string programTitle_;
};

}  // namespace facetrix::platform
