// The program's dialogs: message boxes, the input box, the open, save, colour and
// folder dialogs. The windowed program shows them with Qt; an unattended run
// without a display answers them on the console; tests script the answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace facetrix::platform {

// The button sets of a message box, numbered as the original numbered them.
enum class MsgBoxButtons {
    OKOnly = 0,
    OKCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
};

enum class MsgBoxIcon {
    None = 0,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
};

// The button pressed, numbered as the original's results.
enum class MsgBoxResult {
    OK = 1,
    Cancel = 2,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
    Yes = 6,
    No = 7,
};

// The program's name as a window or message box without a title of its own shows it.
inline constexpr const char* kProgramTitle = "Facetrix";

struct MessageRequest {
    std::string prompt{};
    MsgBoxButtons buttons = MsgBoxButtons::OKOnly;
    MsgBoxIcon icon = MsgBoxIcon::None;
    int defaultButton = 1;               // 1, 2 or 3: which button of the set
    std::optional<std::string> title{};  // none: the program's own title
};

struct InputRequest {
    std::string prompt{};
    std::optional<std::string> title{};
    std::string defaultText{};
};

struct FileRequest {
    std::string title{};
    std::string filter{};  // "HP Data File|*.Txt": description|patterns pairs
    int filterIndex = 1;   // the filter selected first, from 1
    std::string initialFolder{};
    std::string fileName{};  // the name offered first
};

struct ColorRequest {
    std::uint32_t color = 0;  // 0x00BBGGRR, as the original held colours
};

struct FolderRequest {
    std::string title{};
    std::string initialFolder{};
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual MsgBoxResult msgBox(const MessageRequest& request) = 0;
    // The text entered; "" when cancelled.
    virtual std::string inputBox(const InputRequest& request) = 0;
    // The chosen file's full path; "" when cancelled.
    virtual std::string openFile(const FileRequest& request) = 0;
    virtual std::string saveFile(const FileRequest& request) = 0;
    // The chosen colour (0x00BBGGRR); none when cancelled.
    virtual std::optional<std::uint32_t> chooseColor(const ColorRequest& request) = 0;
    // The chosen folder's path; "" when cancelled.
    virtual std::string chooseFolder(const FolderRequest& request) = 0;
};

// Dialogs that hand every request on to other dialogs, with a step of their own before
// each one (beforeDialog), while the grader is about to answer.
class ForwardingDialogs : public Dialogs {
public:
    explicit ForwardingDialogs(Dialogs& to) : to_(to) {}
    MsgBoxResult msgBox(const MessageRequest& request) override {
        beforeDialog();
        return to_.msgBox(request);
    }
    std::string inputBox(const InputRequest& request) override {
        beforeDialog();
        return to_.inputBox(request);
    }
    std::string openFile(const FileRequest& request) override {
        beforeDialog();
        return to_.openFile(request);
    }
    std::string saveFile(const FileRequest& request) override {
        beforeDialog();
        return to_.saveFile(request);
    }
    std::optional<std::uint32_t> chooseColor(const ColorRequest& request) override {
        beforeDialog();
        return to_.chooseColor(request);
    }
    std::string chooseFolder(const FolderRequest& request) override {
        beforeDialog();
        return to_.chooseFolder(request);
    }

    // The dialogs handed to.
    Dialogs& target() const { return to_; }

protected:
    virtual void beforeDialog() = 0;

private:
    Dialogs& to_;
};

// The buttons of a set, in order, and the one a request's default button names
// (the first when the number is out of range).
int buttonCount(MsgBoxButtons buttons);
MsgBoxResult buttonAt(MsgBoxButtons buttons, int number);
MsgBoxResult defaultAnswer(const MessageRequest& request);

}  // namespace facetrix::platform
