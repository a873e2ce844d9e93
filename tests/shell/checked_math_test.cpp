/*
 * Checks the shell's checked arithmetic, which in the cases shown raises a RunTimeError of a given
 * kind where plain floating point would give an infinity or a NaN. It also checks how such an
 * error is told for a named field. errorKindOf runs a call and yields the kind of error it raised.
 */
#include "shell/checked_math.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

#include <limits>

namespace tobu::shell {
namespace {

using test::errorKindOf;

TEST(CheckedMath, DivisionFailsAsTheErrorTableSays) {
    EXPECT_EQ(checkedDivide(6.0, 3.0, "q"), 2.0);
    EXPECT_EQ(errorKindOf([] { checkedDivide(1.0, 0.0, "q"); }), ErrorKind::DivisionByZero);
    // 0/0 counts as overflow rather than division by zero, and so does a finite quotient past the
    // double range.
    EXPECT_EQ(errorKindOf([] { checkedDivide(0.0, 0.0, "q"); }), ErrorKind::Overflow);
    EXPECT_EQ(errorKindOf([] { checkedDivide(1e300, 1e-300, "q"); }), ErrorKind::Overflow);
}

TEST(CheckedMath, SquareRootOfNegativeIsAnInvalidCall) {
    EXPECT_EQ(checkedSqrt(9.0, "r"), 3.0);
    EXPECT_EQ(checkedSqrt(0.0, "r"), 0.0);
    // Even the smallest negative argument is rejected rather than treated as zero.
    EXPECT_EQ(errorKindOf([] { checkedSqrt(-1e-300, "r"); }), ErrorKind::InvalidCall);
}

TEST(CheckedMath, SingleRangeEndsHalfwayToTheNextPowerOfTwo) {
    const double largest = std::numeric_limits<float>::max();
    EXPECT_EQ(checkedSingle(largest, "s"), std::numeric_limits<float>::max());
    // FLT_MAX + 2^102 lies under half of the 2^104 gap to 2^128 and rounds back to FLT_MAX, while
    // FLT_MAX + 2^103 is exactly half and overflows.
    EXPECT_EQ(checkedSingle(largest + 0x1p102, "s"), std::numeric_limits<float>::max());
    EXPECT_EQ(errorKindOf([&] { checkedSingle(largest + 0x1p103, "s"); }), ErrorKind::Overflow);
    EXPECT_EQ(errorKindOf([&] { checkedSingle(-1e39, "s"); }), ErrorKind::Overflow);
}

TEST(RunTimeError, InFieldNamesTheLabelAndKeepsTheControl) {
    const RunTimeError raw(ErrorKind::TypeMismatch, "the text is empty");
    // inField keeps the control name in field() and puts the label into the detail, and what()
    // puts the kind's text in front.
    const RunTimeError told = raw.inField("Text1", "sigx");
    EXPECT_EQ(told.kind(), ErrorKind::TypeMismatch);
    EXPECT_EQ(told.field(), "Text1");
    EXPECT_EQ(told.detail(), "the field sigx: the text is empty");
    EXPECT_STREQ(told.what(), "type mismatch: the field sigx: the text is empty");
}

} // namespace
} // namespace tobu::shell
