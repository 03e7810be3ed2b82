// Field-by-field comparisons of modelines and timing records that name the field and
// the case that differ.
#pragma once
#include "timing/modeline.h"
#include "timing/timing_record.h"
#include <gtest/gtest.h>
#include <string>

inline void expect_same_modeline(const Modeline& actual, const Modeline& expected,
                                 const std::string& context) {
#define EXPECT_MODELINE_FIELD(field)                                                               \
    EXPECT_EQ(actual.field, expected.field) << context << ": " #field;
    EXPECT_MODELINE_FIELD(ClockHz)
    EXPECT_MODELINE_FIELD(HDisplay)
    EXPECT_MODELINE_FIELD(HSyncStart)
    EXPECT_MODELINE_FIELD(HSyncEnd)
    EXPECT_MODELINE_FIELD(HTotal)
    EXPECT_MODELINE_FIELD(VDisplay)
    EXPECT_MODELINE_FIELD(VSyncStart)
    EXPECT_MODELINE_FIELD(VSyncEnd)
    EXPECT_MODELINE_FIELD(VTotal)
    EXPECT_MODELINE_FIELD(HSyncPositive)
    EXPECT_MODELINE_FIELD(VSyncPositive)
    EXPECT_MODELINE_FIELD(Interlace)
    EXPECT_MODELINE_FIELD(DoubleScan)
#undef EXPECT_MODELINE_FIELD
}

inline void expect_same_timing(const TimingRecord& actual, const TimingRecord& expected) {
#define EXPECT_TIMING_FIELD(type, field) EXPECT_EQ(actual.field, expected.field) << #field;
    TIMING_FIELDS(EXPECT_TIMING_FIELD)
    EXPECT_TIMING_FIELD(int16_t, Width)
    EXPECT_TIMING_FIELD(int16_t, Height)
#undef EXPECT_TIMING_FIELD
}
