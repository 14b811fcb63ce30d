// The program's dialogs shown with Qt: message boxes, the input box, the open and save
// file dialogs, the colour dialog and the folder dialog.
#pragma once

#include "platform/dialogs.h"

#include <QStringList>

#include <string>

class QWidget;

namespace facetrix::qt {

class QtDialogs : public platform::Dialogs {
public:
    explicit QtDialogs(std::string programTitle = platform::kProgramTitle) : programTitle_(std::move(programTitle)) {}

    platform::MsgBoxResult msgBox(const platform::MessageRequest& request) override;
    std::string inputBox(const platform::InputRequest& request) override;
    std::string openFile(const platform::FileRequest& request) override;
    std::string saveFile(const platform::FileRequest& request) override;
    std::optional<std::uint32_t> chooseColor(const platform::ColorRequest& request) override;
    std::string chooseFolder(const platform::FolderRequest& request) override;

private:
    std::string programTitle_;
};

// "HP Data File|*.Txt|All|*.*" as Qt's filters: "HP Data File (*.Txt)", "All (*.*)".
QStringList qtFileFilters(const std::string& filter);

}  // namespace facetrix::qt
