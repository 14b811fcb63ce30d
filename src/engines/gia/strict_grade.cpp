// The strict (pattern) grade: the display text and colour of a GIA grid serial
// together with an AGS proportion serial, from the laboratory's table "Strict".

#include "engines/gia/gia_engine.h"
#include "vb/number.h"
#include "vb/step.h"

namespace facetrix {

std::string GiaFamilyEngine::Strict(float Gserial, float Aserial) {
    std::string shown = "-";
    vb::step([&] {
        if (Rec.isOpen()) Rec.close();
    });
    bool found = false;
    vb::step([&] {
        Rec.open(fnc().connection(), "Select display,r,g,B From Strict where GIA=? and AGS=?",
                 {static_cast<double>(Gserial), static_cast<double>(Aserial)});
        found = !Rec.isEOF();
    });
    if (!found) return shown;
    vb::step([&] {
        const vb::Variant display = Rec.field(0);
        if (!display.isNull()) shown = display.toText();
    });
    vb::step([&] {
        auto part = [&](const char* name) {
            const vb::Variant v = Rec.field(name);
            if (v.isNull()) throw vb::Failure(vb::ErrorNumber::InvalidUseOfNull, "Invalid use of Null");
            return static_cast<int32_t>(vb::CLng(v.isNumber() ? v.number() : vb::Val(v.text())));
        };
        const int32_t r = part("R"), g = part("G"), b = part("B");
        StrictColor = static_cast<double>(r + 256 * g + 65536 * b);
    });
    return shown;
}

}  // namespace facetrix
