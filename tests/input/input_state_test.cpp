// The GIA-rounded set looked up by parameter entry, and its values read as numbers.
#include "input/input_state.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

namespace facetrix {
namespace {

TEST(GiaRoundedSlots, EachEntryReachesItsOwnValue) {
    // Every slot written with its own entry number reads back under that entry alone.
    GiaRoundedParamSet set;
    std::set<int> entries;
    for (const GiaRoundedSlot& slot : kGiaRoundedSlots) {
        EXPECT_TRUE(entries.insert(slot.index).second) << "entry " << slot.index << " twice";
        set.*slot.rounded = slot.index;
    }
    for (const GiaRoundedSlot& slot : kGiaRoundedSlots) {
        EXPECT_EQ(giaRoundedValue(set, slot.index), vb::Variant(slot.index)) << slot.index;
        const GiaRoundedParamSet& constSet = set;
        EXPECT_EQ(&giaRoundedValue(constSet, slot.index), &(set.*slot.rounded)) << slot.index;
    }
    // The measured slots name fourteen different members, the paintings none.
    MeasuredParams measured;
    for (const GiaRoundedSlot& slot : kGiaMeasuredSlots) {
        ASSERT_NE(slot.measured, nullptr) << slot.index;
        measured.*slot.measured = slot.index;
    }
    for (const GiaRoundedSlot& slot : kGiaMeasuredSlots) EXPECT_EQ(measured.*slot.measured, slot.index);
    for (const GiaRoundedSlot& slot : std::span(kGiaRoundedSlots).subspan(kGiaMeasuredSlots.size()))
        EXPECT_EQ(slot.measured, nullptr) << slot.index;
}

TEST(GiaRoundedSlots, AnEntryWithoutARoundedValueIsRefused) {
    GiaRoundedParamSet set;
    for (const int entry : {stone::SpinStep, stone::Weight, stone::GirdleBone, stone::PaintingSum})
        EXPECT_THROW(giaRoundedValue(set, entry), std::out_of_range) << entry;
}

TEST(GiaRoundedSlots, ValuesReadAsNumbers) {
    struct Case {
        vb::Variant value;
        double number;
    };
    const Case cases[] = {
        {vb::Variant(), 0},    {vb::Variant(3.25), 3.25}, {vb::Variant(1.5f), 1.5}, {vb::Variant("42.5 x"), 42.5},
        {vb::Variant("-"), 0}, {vb::Variant(""), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(giaRoundedNumber(c.value), c.number) << c.value.toText();
    EXPECT_ANY_THROW(giaRoundedNumber(vb::Variant(vb::NullValue{})));
}

}  // namespace
}  // namespace facetrix
