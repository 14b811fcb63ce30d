// Laying out report content on pages: a text or table cell wider than its box wraps at
// blanks and grows its box, the items below it in its section move down with it, a word
// wider than its box is cut between characters and noted, a section whose "when" query
// has no row is left out, and a statement may go on over the next lines.
#include "reports/report_content.h"
#include "reports/report_definition.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

using namespace facetrix::reports;

namespace {

// One millimetre per character, whatever the style: widths easy to follow.
double oneMmPerCharacter(const std::string& text, const TextStyle&) { return static_cast<double>(text.size()); }

// The content of a definition with the texts and table rows given, item by item.
ReportContent contentOf(const ReportDefinition& d, const std::vector<std::string>& texts,
                        const std::vector<std::vector<std::string>>& rows = {}) {
    ReportContent c;
    std::size_t text = 0;
    for (const ReportSection& s : d.sections) {
        ContentSection cs{&s, {}};
        for (const ReportItem& item : s.items) {
            ContentItem ci;
            ci.item = &item;
            if (item.kind == ItemKind::Text) ci.text = texts.at(text++);
            if (item.kind == ItemKind::Table) ci.rows = rows;
            cs.items.push_back(ci);
        }
        c.sections.push_back(cs);
    }
    return c;
}

std::vector<DrawText> textsOf(const LaidOutReport& r) {
    std::vector<DrawText> out;
    for (const auto& page : r.pages)
        for (const DrawOp& op : page.ops)
            if (const auto* t = std::get_if<DrawText>(&op)) out.push_back(*t);
    return out;
}

}  // namespace

TEST(ReportLayout, AWideTextWrapsAndMovesTheItemsBelowIt) {
    const ReportDefinition d = parseReportDefinition(
        "section A\n"
        "text 0 0 20 5 \"{date}\"\n"
        "text 0 6 20 5 \"{date}\"\n"
        "text 30 6 20 5 \"{date}\"\n");
    const LaidOutReport r = layOut(d, contentOf(d, {"alpha beta gamma delta", "below", "beside"}), oneMmPerCharacter);
    const auto texts = textsOf(r);
    ASSERT_EQ(texts.size(), 4u);  // two lines, then the two short texts
    EXPECT_EQ(texts[0].text, "alpha beta gamma");
    EXPECT_EQ(texts[1].text, "delta");
    for (const DrawText& t : texts) EXPECT_LE(oneMmPerCharacter(t.text, t.style), t.box.w) << t.text;
    // The text under the wrapped one moves down past its second line; the one beside it stays.
    EXPECT_GE(texts[2].box.y, texts[1].box.y + texts[1].box.h - 0.01);
    EXPECT_DOUBLE_EQ(texts[3].box.y, 12 + 6);  // margin 12, its own top 6
    EXPECT_TRUE(r.cutWords.empty());
}

TEST(ReportLayout, ACellWrapsInItsColumnAndAWordTooWideIsCutAndNoted) {
    const ReportDefinition d = parseReportDefinition(
        "query q \"select 1\"\n"
        "section A\n"
        "table 0 0 30 q\n"
        "column \"Laboratory\" A 20\n"
        "column \"Grade\" B 10 right\n");
    const LaidOutReport r = layOut(
        d, contentOf(d, {}, {{"one two three four", "ok"}, {"abcdefghijklmnopqrstuvwxyz", "x"}}), oneMmPerCharacter);
    const auto texts = textsOf(r);
    for (const DrawText& t : texts) EXPECT_LE(oneMmPerCharacter(t.text, t.style), t.box.w) << t.text;
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const DrawText& t) { return t.text == "one two three"; }));
    EXPECT_EQ(r.cutWords, std::vector<std::string>{"abcdefghijklmnopqrstuvwxyz"});
    const auto grade = std::find_if(texts.begin(), texts.end(), [](const DrawText& t) { return t.text == "ok"; });
    ASSERT_NE(grade, texts.end());
    EXPECT_EQ(grade->style.align, Align::Right);
}

TEST(ReportLayout, AStatementGoesOnOverTheNextLinesAndASectionCanWaitForRows) {
    const ReportDefinition d = parseReportDefinition(
        "query q \"select 1 \\\n"
        "  as X\"\n"
        "section A when q\n"
        "text 0 0 20 5 \\\n"
        "  \"{q.X}\"\n");
    ASSERT_EQ(d.queries.size(), 1u);
    EXPECT_EQ(d.queries[0].sql, "select 1    as X");
    EXPECT_EQ(d.sections[0].when, "q");
    EXPECT_EQ(d.sections[0].items.size(), 1u);
}

TEST(ReportLayout, TheFooterStandsInTheBottomMarginOfEveryPageWithItsNumber) {
    const ReportDefinition d = parseReportDefinition(
        "page A4 margin 10\n"
        "query stone \"select 'A-1' as ID\"\n"
        "footer size 7 centre \"Stone {stone.ID}, page {page} of {pages}\"\n"
        "section One height 200\ntext 0 0 50 5 \"first\"\n"
        "section Two height 200\ntext 0 0 50 5 \"second\"\n");
    ReportContent c = contentOf(d, {"first", "second"});
    c.footer = "Stone A-1, page {page} of {pages}";
    const LaidOutReport r = layOut(d, c, oneMmPerCharacter);
    ASSERT_EQ(r.pages.size(), 2u);
    for (std::size_t p = 0; p < 2; ++p) {
        const auto& last = std::get<DrawText>(r.pages[p].ops.back());
        EXPECT_EQ(last.text, "Stone A-1, page " + std::to_string(p + 1) + " of 2");
        EXPECT_GE(last.box.y, 297 - 10);
        EXPECT_LE(last.box.y + last.box.h, 297);
        EXPECT_EQ(last.style.align, Align::Centre);
    }
}

TEST(ReportLayout, PageFieldsBelongToTheFooterAlone) {
    const char* refused[] = {
        "section S\ntext 0 0 50 5 \"page {page}\"\n",  // a text of a section
        "footer \"a\"\nfooter \"b\"\nsection S\n",     // two footers
        "footer \"{nothing.ID}\"\nsection S\n",        // a query of no name
        "footer \"{page}\" left\nsection S\n",         // words after the text
    };
    for (const char* text : refused) EXPECT_ANY_THROW(parseReportDefinition(text)) << text;
    EXPECT_NO_THROW(parseReportDefinition("footer bold right \"{date}: {page}/{pages}\"\nsection S\n"));
}

// A diagram that is only drawn (its figures stand in a table of the report) says so with
// "drawn"; any other word after a diagram's query or a picture's name is refused.
TEST(ReportLayout, ADiagramMayBeOnlyDrawnAndTakesNoOtherWord) {
    const std::string query = "query q \"select 1\"\nsection S\n";
    const auto diagram = [&](const std::string& line) {
        return parseReportDefinition(query + line + "\n").sections.at(0).items.at(0);
    };
    EXPECT_FALSE(diagram("diagram 0 0 50 40 q").onlyDrawn);
    EXPECT_TRUE(diagram("diagram 0 0 50 40 q drawn").onlyDrawn);
    for (const char* line :
         {"diagram 0 0 50 40 q painted", "diagram 0 0 50 40 q drawn drawn", "picture 0 0 40 40 Photo drawn"})
        EXPECT_ANY_THROW(parseReportDefinition(query + line + "\n")) << line;
}
