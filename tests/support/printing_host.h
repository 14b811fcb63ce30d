// A windowing side whose printer takes a window's image, or one without a printer that says
// why it printed nothing.
#pragma once

#include "forms/form.h"
#include "forms/window_host.h"

#include <string>
#include <vector>

namespace facetrix::testing {

struct PrintingHost : forms::WindowHost {
    std::string refusal;               // why a print prints nothing; "" prints
    std::vector<std::string> printed;  // the windows printed, by name
    std::string printForm(forms::Form& form) override {
        if (refusal.empty()) printed.push_back(form.Name());
        return refusal;
    }
};

}  // namespace facetrix::testing
