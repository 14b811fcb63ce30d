// The laboratory combination dialog: the laboratories of the class database for the
// shape "Brilliant", the stored choice, and "Save", which takes effect at the next start.

#include "forms/windows/lab_combination_dialog.h"

#include "common/common_state.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "program.h"
#include "vb/step.h"

#include <string>

namespace facetrix {

namespace {
constexpr const char* kSettings = "SOFTWARE\\Brillora\\Settings";
}

FrmLabCombi::FrmLabCombi(Program& program) : Form("FrmLabCombi"), program_(program) {
    setCaption("Lab Combination");
    setBorderStyle(forms::FormBorder::FixedDialog);
    setStartUpPosition(forms::StartUpPosition::CenterOwner);
    Move(0, 0, 4800, 2400);
    userLabsCaption.setCaption("User Labs");
    userLabsCaption.Move(240, 240, 1800, 255);
    CmbLab.Move(2160, 240, 2280, 315);
    combinationCaption.setCaption("Select Combination");
    combinationCaption.Move(240, 720, 1800, 255);
    CmbCombi.setStyle(forms::ComboStyle::DropdownList);
    // The order of these three entries matters: Save stores the position in the list, not the
    // text, so "AGS + GIA " is 0, "USER + GIA" is 1 and "AGS + USER" is 2.
    CmbCombi.AddItem("AGS + GIA ");
    CmbCombi.AddItem("USER + GIA");
    CmbCombi.AddItem("AGS + USER");
    CmbCombi.Move(2160, 720, 2280, 315);
    BtnSave.setCaption("Save");
    BtnSave.Move(3240, 1320, 1200, 375);
    BtnSave.Click = [this] { BtnSave_Click(); };
}

// Each step ignores its own errors, so when the class database cannot be opened the list stays
// empty and the stored laboratory name is still put into the box.
void FrmLabCombi::Form_Load() {
    using vb::step;
    auto& classes = program_.common.ClassConnection;
    // The connection belongs to the program, not to this dialog: whatever it had open is closed
    // here, and it is left open on Class.mdb afterwards.
    step([&] {
        if (classes.isOpen()) classes.close();
    });
    step([&] { classes.openForReading(program_.folder.find("Class.mdb")); });
    step([&] {
        if (labs_.isOpen()) labs_.close();
    });
    step([&] { labs_.open(classes, "Select Lab from Cutlab where shape='Brilliant'"); });
    // A repeated load would otherwise list each laboratory twice.
    step([&] { CmbLab.Clear(); });
    step([&] {
        for (labs_.moveFirst(); !labs_.isEOF(); labs_.moveNext()) CmbLab.AddItem(labs_.field(0).toText());
    });
    step([&] { CmbCombi.setListIndex(-1); });
    step([&] { CmbLab.setText(program_.common.SettingsApi.RegKeyValues(HKEY_CURRENT_USER, kSettings, "LastCnvLab")); });
    step([&] {
        // The fallback name needs a filled list and an empty box; a stored name stays even if the
        // list lacks it.
        if (CmbLab.ListCount() > 0 && CmbLab.Text().empty()) CmbLab.setText("Tarvo");
    });
}

void FrmLabCombi::BtnSave_Click() {
    auto& registry = program_.common.SettingsApi;
    // With no combination chosen since the load, the index is still -1 and "-1" is stored.
    registry.RegMakeKey("Combi", std::to_string(CmbCombi.ListIndex()), HKEY_CURRENT_USER, kSettings);
    registry.RegMakeKey("LastCnvLab", CmbLab.Text(), HKEY_CURRENT_USER, kSettings);
    platform::MessageRequest message;
    message.prompt = "Please restart the Brillora... The effect of this change will be done next time ";
    message.icon = platform::MsgBoxIcon::Information;
    program_.dialogs().msgBox(message);
}

}  // namespace facetrix
