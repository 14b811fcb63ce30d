// Scripted dialogs record what was shown and answer from their queues; console
// dialogs answer with the default button.

#include "platform/console_dialogs.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>
#include <sstream>

namespace facetrix::platform {
namespace {

// Checks the two ways a dialog is answered without a user. The first test pins which button counts
// as the default for a set of buttons. The scripted dialogs take their answers from queues filled
// beforehand and keep a list of the calls made; once a queue is empty, a message box falls back to
// the default button and the file and colour choosers act as cancelled. The console dialogs write
// the message to a stream and answer at once, by the same default.
TEST(Dialogs, DefaultButtonOfEachSet) {
    using B = MsgBoxButtons;
    using R = MsgBoxResult;
    struct Case {
        B buttons;
        int defaultButton;
        R answer;
    };
    // A button number past the end of the set falls back to the first button: RetryCancel has two,
    // so button 3 answers Retry, and OKOnly with button 2 still answers OK.
    const Case cases[] = {
        {B::OKOnly, 1, R::OK},
        {B::OKOnly, 2, R::OK},
        {B::OKCancel, 2, R::Cancel},
        {B::YesNo, 1, R::Yes},
        {B::YesNo, 2, R::No},
        {B::YesNoCancel, 3, R::Cancel},
        {B::AbortRetryIgnore, 2, R::Retry},
        {B::AbortRetryIgnore, 3, R::Ignore},
        {B::RetryCancel, 1, R::Retry},
        {B::RetryCancel, 3, R::Retry},
    };
    for (const auto& c : cases)
        EXPECT_EQ(defaultAnswer({.prompt = "", .buttons = c.buttons, .defaultButton = c.defaultButton}), c.answer)
            << static_cast<int>(c.buttons) << " button " << c.defaultButton;
}

TEST(ScriptedDialogs, RecordsEveryDialogAndAnswersFromTheQueues) {
    ScriptedDialogs dialogs;
    dialogs.answerMsgBox(MsgBoxResult::No);
    dialogs.answerOpenFile("/data/stone.txt");
    dialogs.answerColor(0x0000FF);
    dialogs.answerInput("12");

    EXPECT_EQ(dialogs.msgBox({.prompt = "Do you want to copy from Backup",
                              .buttons = MsgBoxButtons::YesNo,
                              .icon = MsgBoxIcon::Information}),
              MsgBoxResult::No);
    // The single queued No went to the call before. This No comes from defaultButton 2, the second
    // button of YesNo.
    EXPECT_EQ(dialogs.msgBox(
                  {.prompt = "Close?", .buttons = MsgBoxButtons::YesNo, .defaultButton = 2, .title = "Open Reports"}),
              MsgBoxResult::No)
        << "queue empty: the default button";
    EXPECT_EQ(dialogs.openFile({.title = "Enter file name...", .filter = "HP Data File|*.Txt"}), "/data/stone.txt");
    EXPECT_EQ(dialogs.openFile({.title = "again"}), "") << "queue empty: cancelled";
    EXPECT_EQ(dialogs.saveFile({.title = "Enter file name to Save As..."}), "");
    EXPECT_EQ(dialogs.chooseColor({}), std::optional<std::uint32_t>(0x0000FF));
    // Cancelling gives no value at all, because 0 would be a colour of its own.
    EXPECT_EQ(dialogs.chooseColor({}), std::nullopt);
    EXPECT_EQ(dialogs.inputBox({.prompt = "Enter Value "}), "12");
    // With the queue used up, an input box gives back its default text.
    EXPECT_EQ(dialogs.inputBox({.prompt = "Enter Value ", .defaultText = "5"}), "5");
    EXPECT_EQ(dialogs.chooseFolder({.title = "Select a folder"}), "");

    // Two message boxes, two openings, one saving, two colours, two inputs and one folder make
    // ten; calls answered by a fallback are recorded too.
    ASSERT_EQ(dialogs.calls().size(), 10u);
    // The prompts of the input boxes are left out: this list covers message boxes alone.
    EXPECT_EQ(dialogs.prompts(), (std::vector<std::string>{"Do you want to copy from Backup", "Close?"}));
    const auto messages = dialogs.messages();
    EXPECT_EQ(messages[0].icon, MsgBoxIcon::Information);
    EXPECT_EQ(messages[0].title, std::nullopt);
    EXPECT_EQ(messages[1].title, std::optional<std::string>("Open Reports"));
    EXPECT_EQ(dialogs.calls()[2].kind, DialogKind::OpenFile);
    EXPECT_EQ(dialogs.calls()[2].file().filter, "HP Data File|*.Txt");
    EXPECT_EQ(dialogs.calls()[9].folder().title, "Select a folder");

    // This answer replaces the default button for an empty queue: button 1 of OKCancel would have
    // given OK.
    dialogs.setDefaultMsgBoxAnswer(MsgBoxResult::Cancel);
    EXPECT_EQ(dialogs.msgBox({.prompt = "x", .buttons = MsgBoxButtons::OKCancel}), MsgBoxResult::Cancel);
    dialogs.clearCalls();
    EXPECT_TRUE(dialogs.calls().empty());
}

TEST(ConsoleDialogs, WritesTheMessageAndAnswersWithTheDefaultButton) {
    std::ostringstream out;
    ConsoleDialogs dialogs(out, "Facetrix");
    EXPECT_EQ(dialogs.msgBox({.prompt = "No Data Files (txt) Files Found !!!\r\nLOAD Project",
                              .buttons = MsgBoxButtons::OKOnly,
                              .icon = MsgBoxIcon::Critical,
                              .title = "Confirmation"}),
              MsgBoxResult::OK);
    EXPECT_EQ(dialogs.msgBox({.prompt = "Copy from backup?", .buttons = MsgBoxButtons::YesNo}), MsgBoxResult::Yes);
    EXPECT_EQ(dialogs.openFile({.title = "Enter file name..."}), "");
    EXPECT_EQ(dialogs.chooseColor({}), std::nullopt);
    const std::string text = out.str();
    // The title given in the call stands in the brackets, and the CR LF inside the prompt comes
    // out as a single line feed.
    EXPECT_NE(text.find("[Confirmation] No Data Files (txt) Files Found !!!\nLOAD Project"), std::string::npos) << text;
    // Without a title the name passed to the constructor is used.
    EXPECT_NE(text.find("[Facetrix] Copy from backup?\n  -> Yes"), std::string::npos) << text;
}

}  // namespace
}  // namespace facetrix::platform
