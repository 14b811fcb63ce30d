// Range suggestions: which crown angles, pavilion angles or star lengths of the
// laboratory's work table would give the stone a better class while the other
// proportions stay as they are, each with its class name and colour.

#include "common/laboratory.h"
#include "common/round_off.h"
#include "engines/main_fnc.h"
#include "vb/number.h"

#include <string>

namespace facetrix {

namespace {

// A number as it stands in a query: written with up to 15 significant digits and
// read back, so that 40.800000000000004 finds the grid value 40.8.
vb::Variant asWritten(double value) { return vb::CDbl(vb::CStr(value)); }

struct SuggestionQuery {
    const char* sql;
    enum Key { Pavilion, Crown, PavilionStar, CrownStar, PavilionCrown } key;
};

// The query for a proportion (1 crown, 2 pavilion, 3 star) and laboratory; none
// for the combinations that no caller asks for.
const SuggestionQuery* queryFor(int16_t sField, int16_t sLabs) {
    static const SuggestionQuery crown{
        "SELECT Crown, Serial FROM AGS WHERE \"Table\"=? AND Pavilion=? AND Serial<? ORDER BY Serial DESC, Crown DESC",
        SuggestionQuery::Pavilion};
    static const SuggestionQuery crownHA{
        "SELECT Crown, Serial FROM AGS WHERE \"Table\"=? AND Pavilion=? AND Star=? AND Serial<? "
        "ORDER BY Serial DESC, Crown DESC",
        SuggestionQuery::PavilionStar};
    static const SuggestionQuery pavilion{
        "SELECT Pavilion, Serial FROM AGS WHERE \"Table\"=? AND Crown=? AND Serial<? ORDER BY Serial DESC, Pavilion "
        "DESC",
        SuggestionQuery::Crown};
    static const SuggestionQuery pavilionHA{
        "SELECT Pavilion, Serial FROM AGS WHERE \"Table\"=? AND Crown=? AND Star=? AND Serial<? "
        "ORDER BY Serial, Pavilion DESC",
        SuggestionQuery::CrownStar};
    static const SuggestionQuery star{
        "SELECT Star, Serial FROM AGS WHERE \"Table\"=? AND Pavilion=? AND Crown=? AND Serial<? "
        "ORDER BY Serial, Star DESC",
        SuggestionQuery::PavilionCrown};
    const bool gradedByTable = sLabs == lab::AGS || sLabs == lab::AGSGold || sLabs == lab::GIA;
    const bool hearts = sLabs == lab::HRDHeartsArrows;
    if (sField == 1 && gradedByTable) return &crown;
    if (sField == 1 && hearts) return &crownHA;
    if (sField == 2 && gradedByTable) return &pavilion;
    if (sField == 2 && hearts) return &pavilionHA;
    if (sField == 3 && hearts) return &star;
    return nullptr;
}

SuggestionArray nothingFound() {
    SuggestionArray answer;
    answer.rows.resize(SuggestionArray::kNothingFound + 1);
    return answer;
}

}  // namespace

SuggestionArray MainFNC::eGetSuggestion(double pTable, double pPavilion, double pCrown, double, double pStar,
                                        int16_t cGrade, int16_t sLabs, db::Connection& con1, int16_t sField) {
    const double T = xPublicVar::RoundOff(vb::Variant(vb::CDbl(vb::CStr(pTable))), 0);
    const SuggestionQuery* query = queryFor(sField, sLabs);
    if (!query) {
        // No proportion table answers this combination: the answer that nothing was found.
        shared_.SuggestionsFound = false;
        return nothingFound();
    }
    std::vector<vb::Variant> params{asWritten(T)};
    switch (query->key) {
        case SuggestionQuery::Pavilion:
            params.push_back(asWritten(pPavilion));
            break;
        case SuggestionQuery::Crown:
            params.push_back(asWritten(pCrown));
            break;
        case SuggestionQuery::PavilionStar:
            params.push_back(asWritten(pPavilion));
            params.push_back(asWritten(pStar));
            break;
        case SuggestionQuery::CrownStar:
            params.push_back(asWritten(pCrown));
            params.push_back(asWritten(pStar));
            break;
        case SuggestionQuery::PavilionCrown:
            params.push_back(asWritten(pPavilion));
            params.push_back(asWritten(pCrown));
            break;
    }
    params.push_back(vb::Variant(static_cast<int>(cGrade)));

    db::Recordset rows;
    rows.open(con1, query->sql, params);
    if (rows.isEOF()) {
        shared_.SuggestionsFound = false;
        return nothingFound();
    }
    SuggestionArray answer;
    answer.rows.resize(static_cast<size_t>(vb::CInt(static_cast<double>(rows.recordCount()))) + 1);
    for (size_t i = 0; !rows.isEOF(); rows.moveNext(), ++i) {
        const int16_t serial = vb::CInt(rows.field("Serial").toNumber());
        answer.rows[i][0] = rows.field(0).toText();
        answer.rows[i][1] = eClassName(serial, con1);
        answer.rows[i][2] = eClassColor(serial, con1).toText();
    }
    shared_.SuggestionsFound = true;
    return answer;
}

}  // namespace facetrix
