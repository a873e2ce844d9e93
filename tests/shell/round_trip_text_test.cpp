/*
 * Tests that roundTripText gives the shortest text that reads back as the same double. For
 * example, 0.1 + 0.2 needs seventeen digits, "0.30000000000000004", while 5.0 drops its point. A
 * NaN or an infinity raises an Overflow error.
 */
#include "shell/round_trip_text.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tobu::shell {
namespace {

TEST(RoundTripText, ShortestTextThatReadsBack) {
    EXPECT_EQ(roundTripText(0.1), "0.1");
    EXPECT_EQ(roundTripText(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(roundTripText(5.0), "5");
    EXPECT_EQ(roundTripText(-2.5), "-2.5");
    EXPECT_EQ(roundTripText(1e20), "1e+20");
    EXPECT_EQ(roundTripText(std::numeric_limits<double>::denorm_min()), "5e-324");
}

TEST(RoundTripText, NotFiniteIsOverflow) {
    EXPECT_EQ(test::errorKindOf([] { roundTripText(std::nan("")); }), ErrorKind::Overflow);
    EXPECT_EQ(test::errorKindOf([] { roundTripText(-INFINITY); }), ErrorKind::Overflow);
}

} // namespace
} // namespace tobu::shell
