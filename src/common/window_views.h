// The main window's controls beside the result panel as loading, editing and grading drive
// them: the parameter boxes, the option and tick boxes, the window caption, the laboratory
// tabs, the panel rows and the symmetry box as the program keeps them, the recut panel and
// the recut-in-symmetry buttons. The program keeps what the folders read (the panel, the
// recut panel, the choices, the shown parameters); these calls only show it. The program
// puts the main window's own in place (on the windowless road too, where the hidden window
// keeps the texts); this default shows nothing.
#pragma once

#include "common/laboratory.h"
#include "common/recut_panel.h"
#include "common/result_panel.h"
#include "vb/variant.h"

#include <array>
#include <string>

namespace facetrix {

class WindowViews {
public:
    virtual ~WindowViews() = default;

    // Parameter box `index`: its text as given, its tool tip, shown or hidden. The tip and
    // whether it shows read back what the window shows.
    virtual void showBoxText(int /*index*/, const std::string& /*text*/) {}
    virtual void showBoxToolTip(int /*index*/, const std::string& /*text*/) {}
    virtual std::string boxToolTip(int /*index*/) const { return {}; }
    virtual void showBox(int /*index*/, bool /*shown*/) {}
    virtual bool boxShown(int /*index*/) const { return false; }
    // The diameter's spread beside its box.
    virtual void showDiameterSpread(const std::string& /*text*/) {}

    // The polish option `index` chosen; "GIA Values" with its caption shown or hidden, its
    // tick; the "MANUAL ENTRY" tick. A tick or option that changes runs its click.
    virtual void choosePolishOption(int /*index*/) {}
    virtual void showGiaValuesSwitch(bool /*shown*/) {}
    virtual void tickGiaValues(bool /*ticked*/) {}
    virtual void tickManualEntry(bool /*ticked*/) {}
    // The help line under the grades.
    virtual void showHelpLine(const std::string& /*text*/) {}
    // The window's caption, and what it shows.
    virtual void showCaption(const std::string& /*caption*/) {}
    virtual std::string caption() const { return {}; }

    // A row of the result panel as the panel keeps it; a row's control hidden.
    virtual void showPanelRow(const ResultPanel& /*panel*/, panelRow::Row /*row*/) {}
    virtual void hidePanelRow(panelRow::Row /*row*/) {}
    // The symmetry box in the class colour as the grade tables give it (a text that is no
    // number fails), or plain white while "Disable Color" is ticked.
    virtual void colourSymmetryBox(const vb::Variant& /*colour*/) {}
    // The laboratory tabs' texts; the tab `index` chosen, with the pictures and commands
    // its laboratory offers.
    virtual void showLabTabs(const std::array<std::string, kLabCount>& /*texts*/) {}
    virtual void showChosenLab(int /*index*/) {}
    // "SAFE CUT BORDER" starts its timer.
    virtual void startSafeCutTimer() {}

    // The recut panel as the program keeps it.
    virtual void showRecutPanel(const RecutPanel& /*panel*/) {}
    // The recut-in-symmetry buttons enabled: "[EX]" to "[FR]" at 0 to 3, "[ORG]" at 4.
    virtual void enableSymmetryRecuts(const std::array<bool, 5>& /*enabled*/) {}
};

}  // namespace facetrix
