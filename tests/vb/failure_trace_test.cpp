// The trace of caught failures: every style of step notes what it caught and the place of
// its own caller, into the trace of the run made last; a step that runs through notes
// nothing; the listing names each failure's place, its words and its kind.

#include "vb/failure_trace.h"

#include "vb/failure.h"
#include "vb/step.h"

#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

using namespace facetrix;

namespace {

// A wrapper of a step, as routines keep them: the failures it catches are its caller's.
void quietly(const std::function<void()>& body, vb::Place where = vb::Place::here()) { vb::step(body, where); }

}  // namespace

TEST(FailureTrace, EveryStyleNotesWhatItCaughtAndItsCallersPlace) {
    vb::FailureTrace trace;
    const vb::Statements ignored(true);
    std::vector<int> lines;
    EXPECT_TRUE(vb::step([] {}));
    EXPECT_FALSE(vb::step([] { throw vb::Failure(vb::ErrorNumber::DatabaseError, "no such table: Grades"); }));
    lines.push_back(__LINE__ - 1);
    EXPECT_EQ(vb::firstFailureEnds([] { throw std::out_of_range("index 9"); }), "index 9");
    lines.push_back(__LINE__ - 1);
    EXPECT_TRUE(vb::testOrTrue([]() -> bool { throw vb::Failure(vb::ErrorNumber::TypeMismatch, "Type mismatch"); }));
    lines.push_back(__LINE__ - 1);
    ignored.run([] { throw vb::Failure("Invalid procedure call or argument"); });
    lines.push_back(__LINE__ - 1);
    quietly([] { throw vb::Failure(vb::ErrorNumber::FileNotFound, "File not found: gia_fw.jpg"); });
    lines.push_back(__LINE__ - 1);
    EXPECT_TRUE(ignored.test([] { return true; }));

    const auto caught = trace.failures();
    ASSERT_EQ(caught.size(), 5u);
    EXPECT_EQ(trace.count(), 5u);
    const std::vector<std::pair<std::string, int>> expected = {{"no such table: Grades", 3000},
                                                               {"index 9", 0},
                                                               {"Type mismatch", 13},
                                                               {"Invalid procedure call or argument", 5},
                                                               {"File not found: gia_fw.jpg", 53}};
    for (std::size_t i = 0; i < caught.size(); ++i) {
        EXPECT_EQ(caught[i].description, expected[i].first);
        EXPECT_EQ(caught[i].number, expected[i].second);
        EXPECT_EQ(static_cast<int>(caught[i].where.line), lines[i]) << expected[i].first;
        EXPECT_EQ(vb::shortFileName(caught[i].where.file), "tests/vb/failure_trace_test.cpp");
    }
    EXPECT_EQ(*caught[1].type, typeid(std::out_of_range));

    std::ostringstream listing;
    trace.print(listing);
    const std::string text = listing.str();
    EXPECT_EQ(text.rfind("Failures caught and gone on from: 5\n", 0), 0u) << text;
    EXPECT_NE(text.find("  tests/vb/failure_trace_test.cpp:" + std::to_string(lines[0]) + " ("), std::string::npos)
        << text;
    EXPECT_NE(text.find("): no such table: Grades [error 3000]\n"), std::string::npos) << text;
    EXPECT_NE(text.find("): index 9 [std::out_of_range]\n"), std::string::npos) << text;

    trace.clear();
    std::ostringstream none;
    trace.print(none);
    EXPECT_EQ(none.str(), "") << "a run that caught nothing lists nothing";
}

// The run made last takes the failures; when it is gone, the one before it takes them
// again; with no run at all a caught failure goes nowhere.
TEST(FailureTrace, TheRunMadeLastTakesTheFailures) {
    vb::step([] { throw vb::Failure("outside any run"); });
    vb::FailureTrace first;
    {
        vb::FailureTrace second;
        vb::step([] { throw vb::Failure("in the second run"); });
        ASSERT_EQ(second.failures().size(), 1u);
        EXPECT_EQ(second.failures()[0].description, "in the second run");
    }
    vb::step([] { throw vb::Failure("in the first run"); });
    ASSERT_EQ(first.failures().size(), 1u);
    EXPECT_EQ(first.failures()[0].description, "in the first run");
}

// A step in a loop that fails every time keeps the run's memory bounded: the count goes on.
TEST(FailureTrace, KeepsABoundedListAndCountsTheRest) {
    vb::FailureTrace trace;
    const std::size_t extra = 3;
    for (std::size_t i = 0; i < vb::FailureTrace::kKept + extra; ++i) vb::step([] { throw vb::Failure("again"); });
    EXPECT_EQ(trace.failures().size(), vb::FailureTrace::kKept);
    EXPECT_EQ(trace.count(), vb::FailureTrace::kKept + extra);
    std::ostringstream listing;
    trace.print(listing);
    EXPECT_NE(listing.str().find("  ... and 3 more\n"), std::string::npos);
}
