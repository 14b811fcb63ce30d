// Names and colours of every sub-grade serial the cut grade left, the girdle-type and
// culet descriptions, the digging/painting text and the colour of the GIA cut class.

#include "common/round_off.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

#include <cmath>

namespace facetrix {

namespace {
// One serial to read and the string that receives its name. Both pointers lead into the engine's
// own result, so filling a name through them changes the grade record directly and nothing has to
// be copied back.
struct Family {
    std::string* serial;
    std::string* name;
};
// The same pairing for colours. It is a separate type because the colour pass covers fewer serials
// than the name pass and runs in another order.
struct Colour {
    std::string* serial;
    std::string* colour;
};
}  // namespace

// The name lookups of rows 1 to 27, the colours in their own order, then the
// descriptions; tbcSerial is the serial that TBCClass names.
static void nameAndColour(GiaFamilyEngine& e, GiaGradingFigures& figures, GiaLabTables& t, const std::string& tbcSerial,
                          const std::function<void(std::string&, const std::string&)>& nameOf,
                          const std::function<void(std::string&, const std::string&)>& colourOf,
                          const std::function<std::string(int)>& boxText) {
    // A failure inside a vb::step ends that step alone: the target keeps what it held and the next
    // step still runs. The description lookups further down each have a step of their own for the
    // same reason.
    vb::step([&] { e.bestClassName = t.eClassName(0); });
    // The first ten pairs name the firstSerial values, the other thirteen the final serials. With
    // the four names looked up after the loop this makes the 27 rows.
    const Family names[] = {
        {&e.result[gradeItem::GirdleWavy].firstSerial, &e.result[gradeItem::GirdleWavy].firstName},
        {&e.result[gradeItem::GirdleBezel].firstSerial, &e.result[gradeItem::GirdleBezel].firstName},
        {&e.result[gradeItem::GirdleBone].firstSerial, &e.result[gradeItem::GirdleBone].firstName},
        {&e.result[gradeItem::GirdleNarrow].firstSerial, &e.result[gradeItem::GirdleNarrow].firstName},
        {&e.result[gradeItem::DigPaint].firstSerial, &e.result[gradeItem::DigPaint].firstName},
        {&e.result[gradeItem::TotalDepth].firstSerial, &e.result[gradeItem::TotalDepth].firstName},
        {&e.result[gradeItem::Culet].firstSerial, &e.result[gradeItem::Culet].firstName},
        {&e.result[gradeItem::Spread].firstSerial, &e.result[gradeItem::Spread].firstName},
        {&e.result[gradeItem::GirdleThickness].firstSerial, &e.result[gradeItem::GirdleThickness].firstName},
        {&e.result[gradeItem::TotalDepthGia].firstSerial, &e.result[gradeItem::TotalDepthGia].firstName},
        {&e.result[gradeItem::LowerHalf].serial, &e.result[gradeItem::LowerHalf].name},
        {&e.result[gradeItem::Star].serial, &e.result[gradeItem::Star].name},
        {&e.result[gradeItem::GirdleWavy].serial, &e.result[gradeItem::GirdleWavy].name},
        {&e.result[gradeItem::PaintCrown].serial, &e.result[gradeItem::PaintCrown].name},
        {&e.result[gradeItem::PaintPavilion].serial, &e.result[gradeItem::PaintPavilion].name},
        {&e.result[gradeItem::PaintSum].serial, &e.result[gradeItem::PaintSum].name},
        {&e.result[gradeItem::GirdleBezel].serial, &e.result[gradeItem::GirdleBezel].name},
        {&e.result[gradeItem::GirdleBone].serial, &e.result[gradeItem::GirdleBone].name},
        {&e.result[gradeItem::GirdleNarrow].serial, &e.result[gradeItem::GirdleNarrow].name},
        {&e.result[gradeItem::DigPaint].serial, &e.result[gradeItem::DigPaint].name},
        {&e.result[gradeItem::TotalDepth].serial, &e.result[gradeItem::TotalDepth].name},
        {&e.result[gradeItem::Culet].serial, &e.result[gradeItem::Culet].name},
        {&e.result[gradeItem::Spread].serial, &e.result[gradeItem::Spread].name},
    };
    // The name goes first and the serial second. Both are strings, so a swapped pair would still
    // compile and would overwrite the serial.
    for (const Family& f : names) nameOf(*f.name, *f.serial);
    // tbcSerial is the Proportions serial itself when MainGIA calls, but the Table serial when
    // MainIIDGR does. The colour of Proportions is taken from its own serial in both cases.
    nameOf(e.result[gradeItem::Proportions].name, tbcSerial);
    SubGrade& girdle = e.result[gradeItem::FinalGirdle];
    // An empty girdle serial is stored as "0", not just read as 0, so the name lookup here and the
    // colour lookup below work from the same text. This has to stay ahead of both.
    if (girdle.serial.empty()) girdle.serial = std::string("0");
    nameOf(girdle.name, girdle.serial);
    nameOf(e.result[gradeItem::GirdleThickness].name, e.result[gradeItem::GirdleThickness].serial);
    nameOf(e.result[gradeItem::TotalDepthGia].name, e.result[gradeItem::TotalDepthGia].serial);

    // Only final serials get a colour; the firstSerial values have names but no entry here.
    const Colour colours[] = {
        {&e.result[gradeItem::LowerHalf].serial, &e.result[gradeItem::LowerHalf].colour},
        {&e.result[gradeItem::Star].serial, &e.result[gradeItem::Star].colour},
        {&e.result[gradeItem::GirdleWavy].serial, &e.result[gradeItem::GirdleWavy].colour},
        {&e.result[gradeItem::PaintCrown].serial, &e.result[gradeItem::PaintCrown].colour},
        {&e.result[gradeItem::PaintPavilion].serial, &e.result[gradeItem::PaintPavilion].colour},
        {&e.result[gradeItem::PaintSum].serial, &e.result[gradeItem::PaintSum].colour},
        {&e.result[gradeItem::GirdleBezel].serial, &e.result[gradeItem::GirdleBezel].colour},
        {&e.result[gradeItem::GirdleBone].serial, &e.result[gradeItem::GirdleBone].colour},
        {&e.result[gradeItem::GirdleNarrow].serial, &e.result[gradeItem::GirdleNarrow].colour},
        {&e.result[gradeItem::DigPaint].serial, &e.result[gradeItem::DigPaint].colour},
        {&e.result[gradeItem::TotalDepth].serial, &e.result[gradeItem::TotalDepth].colour},
        {&e.result[gradeItem::TotalDepthGia].serial, &e.result[gradeItem::TotalDepthGia].colour},
        {&e.result[gradeItem::Culet].serial, &e.result[gradeItem::Culet].colour},
        {&e.result[gradeItem::Spread].serial, &e.result[gradeItem::Spread].colour},
        {&e.result[gradeItem::Proportions].serial, &e.result[gradeItem::Proportions].colour},
        {&e.result[gradeItem::FinalGirdle].serial, &e.result[gradeItem::FinalGirdle].colour},
        {&e.result[gradeItem::GirdleThickness].serial, &e.result[gradeItem::GirdleThickness].colour},
    };
    for (const Colour& c : colours) colourOf(*c.colour, *c.serial);

    // The girdle type has no value of its own here: its word, and its colour further down, are
    // looked up from the DigPaint value.
    vb::step([&] {
        e.result[gradeItem::GirdleType].word =
            t.eDescription(vb::CDbl(e.result[gradeItem::DigPaint].value), "GIRDLE_TYPE");
    });
    vb::step([&] {
        e.result[gradeItem::Culet].word =
            t.eDescription(vb::CDbl(e.result[gradeItem::Culet].value), "CULET_DESCRIPTION");
    });
    vb::step([&] {
        // The part with the higher serial supplies the text. With crown "2" and pavilion "3" the
        // pavilion is described; on equal serials, or when both are empty and count as 0, the
        // crown is.
        const bool pavilion =
            vb::Val(e.result[gradeItem::PaintPavilion].serial) > vb::Val(e.result[gradeItem::PaintCrown].serial);
        // The table is searched by size alone: a box text of "-2.34" is rounded to -2.3 and looked
        // up as 2.3. The box index and the table name below hang on the same flag and must stay
        // paired.
        const double value = std::fabs(xPublicVar::RoundOff(vb::Val(boxText(pavilion ? 48 : 47)), 1));
        figures.DigPaintText = t.eDescription(value, pavilion ? "DIG_PAINT_PAV" : "DIG_PAINT_CRN");
    });
    // The word colours have steps apart from the words, so a word that cannot be read does not
    // cost its colour.
    vb::step([&] {
        e.result[gradeItem::GirdleType].wordColour =
            t.eDescriptionColor(vb::CDbl(e.result[gradeItem::DigPaint].value), "GIRDLE_TYPE").toText();
    });
    vb::step([&] {
        e.result[gradeItem::Culet].wordColour =
            t.eDescriptionColor(vb::CDbl(e.result[gradeItem::Culet].value), "CULET_DESCRIPTION").toText();
    });
}

// Expects the serials and values of the cut grade to be in the result already, since it turns them
// into text and colours and grades nothing itself.
void MainGIA::AllClassName() {
    GiaLabTables& t = fnc();
    // The lookups and the box reader are engine members, handed to the free function as callbacks.
    // They capture by reference, which holds because nameAndColour uses them only during the call.
    nameAndColour(
        *this, figures(), t, result[gradeItem::Proportions].serial,
        [&](std::string& n, const std::string& s) { nameOf(n, s); },
        [&](std::string& c, const std::string& s) { colourOf(c, s); }, [&](int i) { return shownOrHandedText(i); });
    // The overall colour follows GiaCutSerial from the figures, not the serial in the result.
    vb::step([&] { result.colour = t.eClassColor(figures().GiaCutSerial).toText(); });
}

void MainIIDGR::AllClassName() {
    // The engine's Table member hides the item's name.
    namespace item = gradeItem;
    GiaLabTables& t = fnc();
    // Table, CrownAngle, CrownHeight and PavilionAngle get their names only in this loop, because
    // the shared lists in nameAndColour do not hold them.
    for (const item::Item i :
         {item::Table, item::TotalDepth, item::CrownAngle, item::CrownHeight, item::PavilionAngle, item::GirdleBezel,
          item::GirdleBone, item::GirdleNarrow, item::Star, item::LowerHalf, item::Culet})
        nameOf(result[i].name, result[i].serial);
    // The same four items get their colours only here. The list is shorter than the one for names:
    // GirdleBezel, GirdleNarrow, Star and LowerHalf are left to nameAndColour.
    for (const item::Item i : {item::Table, item::TotalDepth, item::CrownAngle, item::CrownHeight, item::PavilionAngle,
                               item::GirdleBone, item::Culet})
        colourOf(result[i].colour, result[i].serial);
    vb::step([&] {
        result[item::Culet].wordColour =
            t.eDescriptionColor(vb::CDbl(result[item::Culet].value), "CULET_DESCRIPTION").toText();
    });
    nameAndColour(
        *this, figures(), t, result[item::Table].serial, [&](std::string& n, const std::string& s) { nameOf(n, s); },
        [&](std::string& c, const std::string& s) { colourOf(c, s); }, [&](int i) { return shownOrHandedText(i); });
}

}  // namespace facetrix
