// The User Information frame: lot, operator and grading details kept in the first row of
// "UserData", with the choices of the list tables "opt", "color", "clarity" and "polish".

#include "app/report_commands.h"
#include "common/app_state.h"
#include "common/common_state.h"
#include "forms/forms.h"
#include "forms/windows/main_window_controls.h"
#include "platform/db/recordset.h"
#include "platform/dialogs.h"
#include "program.h"
#include "reports/operator_message.h"
#include "reports/report_files.h"
#include "reports/reports_state.h"
#include "reports/show_report.h"
#include "vb/step.h"

namespace facetrix {

namespace {

using vb::step;

MainWindowControls& mainWindow(Program& program) { return program.forms.made<MainWindowControls>(); }

// The first column of every row of the table into the lists, each emptied first so that
// an opening of the frame does not add the rows again.
void fillChoices(Program& program, const char* table, std::initializer_list<forms::ComboBox*> lists) {
    db::Recordset rs;
    rs.open(program.common.ReportConnection, std::string("Select * from ") + table);
    for (auto* list : lists) {
        const std::string text = list->Text();
        list->Clear();
        list->setText(text);
    }
    for (; !rs.isEOF(); rs.moveNext()) {
        const auto v = rs.field(0);
        for (auto* list : lists) list->AddItem(v.isNull() ? std::string() : v.toText());
    }
}

struct Column {
    const char* name;
    forms::Control* control;
};

std::vector<Column> columns(MainWindowControls& w) {
    return {{"LOT", &w.UserBox[0]},        {"KAPAN", &w.UserBox[1]},        {"OPERATOR", &w.UserComboOpt[0]},
            {"MACHINE", &w.UserBox[3]},    {"COMPANY", &w.UserBox[4]},      {"RWGHT", &w.UserBox[5]},
            {"COLOR", &w.UserComboOpt[1]}, {"CLARITY", &w.UserComboOpt[2]}, {"POLISH", &w.UserComboOpt[3]},
            {"SYM1", &w.UserComboOpt[4]}};
}

std::string textOf(forms::Control* c) {
    if (auto* box = dynamic_cast<forms::TextBox*>(c)) return box->Text();
    return static_cast<forms::ComboBox*>(c)->Text();
}

void setTextOf(forms::Control* c, const std::string& text) {
    if (auto* box = dynamic_cast<forms::TextBox*>(c))
        box->setText(text);
    else
        setTextQuietly(*static_cast<forms::ComboBox*>(c), text);
}

}  // namespace

void LoadUserData(Program& program) {
    auto& w = mainWindow(program);
    step([&] { fillChoices(program, "opt", {&w.UserComboOpt[0]}); });
    step([&] { fillChoices(program, "color", {&w.UserComboOpt[1]}); });
    step([&] { fillChoices(program, "clarity", {&w.UserComboOpt[2]}); });
    step([&] { fillChoices(program, "polish", {&w.UserComboOpt[3], &w.UserComboOpt[4]}); });
    db::Recordset rs;
    step([&] { rs.open(program.common.ReportConnection, "Select * from UserData"); });
    // Typed and not yet stored: the frame keeps the grader's texts.
    if (!rs.isOpen() || rs.isEOF() || program.app.userInformationNotStored) return;
    for (const auto& c : columns(w))
        step([&] {
            const auto v = rs.field(c.name);
            setTextOf(c.control, v.isNull() ? std::string() : v.toText());
        });
}

void writeUserData(Program& program) {
    auto& w = mainWindow(program);
    // Kept or not as the road's records are (src/app/road_records.cpp).
    program.app.userInformationWritten = true;
    db::Recordset rs;
    step([&] {
        rs.open(program.common.ReportConnection, "Select * from UserData");
        if (rs.isEOF()) return;
        for (const auto& c : columns(w)) step([&] { rs.setField(c.name, textOf(c.control)); });
        rs.update();
    });
}

void SaveUserData(Program& program) {
    writeUserData(program);
    mainWindow(program).UserDataOpen = false;
}

void hideUserInformation(Program& program) {
    auto& w = mainWindow(program);
    // Hidden by a button or a settings row as by its last box: what the grader typed is
    // stored, and the keys the frame held act again.
    if (!w.frmUserData.Visible() && !w.UserDataOpen) return;
    step([&] { w.frmUserData.setVisible(false); });
    SaveUserData(program);
}

void leaveUserInformation(Program& program) {
    hideUserInformation(program);
    // Only the main window's Load Reports names a default report; on the report window's
    // road none is named, and that window's report buttons show the details saved.
    if (!program.reports.DefaultReportName.empty())
        ShowReport(program, reportPath(program, program.reports.DefaultReportName).string());
}

void UserComboOpt_LostFocus(Program& program, int16_t Index) {
    if (Index == 4) {
        auto& w = mainWindow(program);
        // Left for a press of "User Data": that press, which closed the frame, does not open
        // it again.
        w.UserDataLeftForItsButton = w.frmUserData.Visible() && w.ActiveControl() == &w.cmdsd[12];
        leaveUserInformation(program);
        return;
    }
    SaveUserData(program);
}

void addOperator(Program& program) {
    platform::InputRequest request;
    request.prompt = "Enter Value ";
    const std::string value = program.dialogs().inputBox(request);
    // The name goes in as a bound value: an apostrophe is stored as typed.
    const auto failure = vb::firstFailureEnds(
        [&] { program.common.ReportConnection.execute("insert into Opt values(?,'','')", {value}); });
    if (failure) {
        tellOperator(program, *failure);
    }
    step([&] { mainWindow(program).UserComboOpt[0].SetFocus(); });
}

void Command7_Click(Program& program) { addOperator(program); }

}  // namespace facetrix
