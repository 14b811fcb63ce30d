// A window's own print command: the window's image on the printer, or a message box that
// says why nothing was printed (a machine without a printer), never nothing at all.
#pragma once

namespace facetrix {

struct Program;

namespace forms {
class Form;
}

void printWindow(Program& program, forms::Form& window);

}  // namespace facetrix
