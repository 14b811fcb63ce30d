// Checks of a laboratory's result: the sub-grades one grading filled, and every text it
// holds, for tests that check a result was emptied.
#pragma once

#include "common/lab_result.h"
#include "vb/number.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace facetrix {

inline std::vector<std::string> resultTexts(const LabResult& r) {
    std::vector<std::string> texts{r.grade, r.serial, r.colour, r.gradeNote, r.patternNote};
    for (const SubGrade& g : r.items)
        texts.insert(texts.end(),
                     {g.value, g.serial, g.name, g.colour, g.word, g.wordColour, g.firstSerial, g.firstName, g.note});
    for (const GirdleReading& g : r.girdle)
        texts.insert(texts.end(), {g.value, g.word, g.colour.toText(), g.band ? std::to_string(g.band) : ""});
    return texts;
}

// A sub-grade as a grading should leave it: its serial and class name, and a colour.
struct GradedItem {
    gradeItem::Item item;
    const char* serial;
    const char* name;
};

inline void expectGraded(const LabResult& r, std::initializer_list<GradedItem> graded) {
    for (const GradedItem& i : graded) {
        SCOPED_TRACE(i.item);
        EXPECT_EQ(r[i.item].serial, i.serial);
        EXPECT_EQ(r[i.item].name, i.name);
        EXPECT_TRUE(vb::IsNumeric(r[i.item].colour)) << r[i.item].colour;
    }
}

}  // namespace facetrix
