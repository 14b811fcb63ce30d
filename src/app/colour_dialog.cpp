// The colour dialog: read from the settings at every opening, stored by "OK".

#include "app/colour_dialog.h"

#include "common/common_state.h"
#include "platform/dialogs.h"
#include "program.h"
#include "vb/number.h"

#include <string>

namespace facetrix {

namespace {
// Form_Load reads this key and Command1_Click writes it, both under HKEY_CURRENT_USER, so a change
// here makes the dialog lose the colours stored before.
constexpr const char* kTools = "SOFTWARE\\Brillora\\Tools";
}

// Only lays out the controls and wires their events; no colour is read until Form_Load.
FrmColor::FrmColor(Program& program) : Form("FrmColor"), program_(program) {
    setCaption("COLOURS");
    setBorderStyle(forms::FormBorder::FixedDialog);
    setStartUpPosition(forms::StartUpPosition::CenterOwner);
    Move(0, 0, 5760, 3600);
    const char* labels[] = {"AGS", "GIA", "HRD H&A", "AGS GOLD"};
    for (int i = 0; i <= 3; ++i) {
        // Label, buttons and option of one index share a row, 420 apart: index 0 lies at 240,
        // index 3 at 240 + 3 * 420 = 1500.
        ShC[i].setCaption(labels[i]);
        ShC[i].Move(240, 240 + i * 420, 1800, 315);
        BtnBColor[i].setCaption("B");
        BtnBColor[i].Move(2160, 240 + i * 420, 375, 315);
        BtnFColor[i].setCaption("F");
        BtnFColor[i].Move(2640, 240 + i * 420, 375, 315);
    }
    const char* options[] = {"AGS AS FORE COLOR", "GIA AS FORE COLOR", "HRD H&A", "AGS GOLD"};
    for (int i = 0; i <= 3; ++i) {
        OpnForeColor[i].setCaption(options[i]);
        OpnForeColor[i].Move(3240, 240 + i * 420, 2400, 315);
    }
    OpnForeColorDefault.setCaption("DEFAULT FORE COLOR");
    OpnForeColorDefault.Move(3240, 240 + 4 * 420, 2400, 315);
    okButton.setCaption("OK");
    okButton.Move(3960, 2700, 1200, 375);
    BtnBColor.on(&forms::CommandButton::Click, [this](int i) { BtnBColor_Click(i); });
    BtnFColor.on(&forms::CommandButton::Click, [this](int i) { BtnFColor_Click(i); });
    OpnForeColor.on(&forms::OptionButton::Click, [this](int i) { OpnForeColor_Click(i); });
    // The default button stands outside the control array, so it has to pass its own index 5,
    // which foreColorOption maps back to it.
    OpnForeColorDefault.Click = [this] { OpnForeColor_Click(5); };
    okButton.Click = [this] { Command1_Click(); };
}

forms::OptionButton* FrmColor::foreColorOption(int index) {
    if (index >= 0 && index <= 3) return &OpnForeColor[index];
    if (index == 5) return &OpnForeColorDefault;
    return nullptr;
}

void FrmColor::Form_Load() {
    auto& registry = program_.common.SettingsApi;
    const auto number = [&](const std::string& name) {
        return vb::Val(registry.RegKeyValues(HKEY_CURRENT_USER, kTools, name));
    };
    for (int i = 0; i <= 3; ++i) {
        const double back = number("BColor" + std::to_string(i));
        // A stored 0 reads as white, so black cannot be kept as a back colour. The fore colour
        // below has no such rule: its 0 stays 0.
        ShC[i].setBackColor(back == 0 ? forms::rgb(255, 255, 255) : static_cast<forms::Color>(back));
        ShC[i].setForeColor(static_cast<forms::Color>(number("FColor" + std::to_string(i))));
    }
    // The number is kept even when it names no button: a stored 4 selects nothing, and "OK" writes
    // 4 back unless an option is clicked first.
    ForeColorOption = vb::CInt(number("ForeColor"));
    // A stored choice that names no option button selects none.
    if (forms::OptionButton* option = foreColorOption(ForeColorOption)) option->setValue(true);
}

std::optional<std::uint32_t> FrmColor::chooseColour(forms::Color current) {
    platform::ColorRequest request;
    request.color = static_cast<std::uint32_t>(current);
    return program_.dialogs().chooseColor(request);
}

// Black (0) counts as no choice; so does a cancelled dialog.
void FrmColor::BtnBColor_Click(int Index) {
    // The colour dialog starts from the label's present colour, and the choice changes only the
    // sample label; the settings stay as they are until "OK".
    const auto colour = chooseColour(ShC[Index].BackColor());
    if (colour && *colour != 0) ShC[Index].setBackColor(static_cast<forms::Color>(*colour));
}

void FrmColor::BtnFColor_Click(int Index) {
    const auto colour = chooseColour(ShC[Index].ForeColor());
    if (colour && *colour != 0) ShC[Index].setForeColor(static_cast<forms::Color>(*colour));
}

// The sample labels themselves hold the choices, so their colours are written as decimal texts
// under the names Form_Load reads. A back colour that was shown white for want of a stored one is
// now stored as white.
void FrmColor::Command1_Click() {
    auto& registry = program_.common.SettingsApi;
    for (int i = 0; i <= 3; ++i) {
        registry.RegMakeKey("BColor" + std::to_string(i), std::to_string(ShC[i].BackColor()), HKEY_CURRENT_USER,
                            kTools);
        registry.RegMakeKey("FColor" + std::to_string(i), std::to_string(ShC[i].ForeColor()), HKEY_CURRENT_USER,
                            kTools);
    }
    registry.RegMakeKey("ForeColor", std::to_string(ForeColorOption), HKEY_CURRENT_USER, kTools);
    Unload();
}

}  // namespace facetrix
