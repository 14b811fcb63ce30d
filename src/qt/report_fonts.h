// The reports' fonts: the family every report text is drawn and measured in.
#pragma once

#include <QString>

namespace facetrix::qt {

// Registers the fonts the program carries (regular and bold) with Qt at the first call and
// returns their family, "Facetrix Sans"; the system's "DejaVu Sans" when they cannot be
// registered. Characters the fonts lack fall back to the system's fonts. Call it with an
// application object in place.
const QString& reportFamily();

}  // namespace facetrix::qt
