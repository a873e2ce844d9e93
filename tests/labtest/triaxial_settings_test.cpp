/*
 * deriveTriaxialConstants turns the settings into the constants that records are computed with.
 * These are sizes in metres and areas held as singles, the threshold in pascals, and the cell each
 * channel is read from. selectChannel rounds a column number half to even and accepts only cells 0
 * to 4. Its errors name the setting in their detail.
 */
#include "labtest/triaxial_settings.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

#include <optional>

namespace tobu::labtest {
namespace {

using shell::ErrorKind;
using test::errorKindOf;

TEST(TriaxialSettings, DefaultsGiveTheSpecimenAndPistonInMetres) {
    const TriaxialConstants k = deriveTriaxialConstants(TriaxialSettings{});
    // The default sizes, 30 and 60 mm, become metres held as singles.
    EXPECT_EQ(k.dm, 0.03f);
    EXPECT_EQ(k.Lm, 0.06f);
    // Each area from a 32-bit diameter in m.
    EXPECT_NEAR(k.As, 706.8584e-6, 1e-10);
    // Ap is the area of a 50 mm circle: π × 0.05² / 4.
    EXPECT_NEAR(k.Ap, 1963.4957e-6, 1e-10);
    EXPECT_EQ(k.a, 66.5e-12f);
    EXPECT_EQ(k.c, -1.712e-12f);
    EXPECT_EQ(k.epslPa, 1000000.0);
    EXPECT_EQ(k.loadCell, 1u);
    EXPECT_EQ(k.strokeCell, 2u);
    EXPECT_EQ(k.radialCell, 3u);
    EXPECT_EQ(k.pcCell, 4u);
}

TEST(TriaxialSettings, AChannelNumberSelectsItsCellRoundedHalfToEven) {
    struct Case {
        float number;
        std::optional<std::size_t> cell; // nullopt: subscript out of range
    };
    // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4, −0.5 to 0 and 4.5 to 4. 4.6 and −0.6
    // round to 5 and −1, outside 0 to 4.
    const Case cases[] = {
        {0.0f, 0},
        {1.0f, 1},
        {4.0f, 4},
        {2.5f, 2},
        {3.5f, 4},
        {0.5f, 0},
        {-0.5f, 0},
        {4.5f, 4},
        {1.4f, 1},
        {4.6f, std::nullopt},
        {5.0f, std::nullopt},
        {-1.0f, std::nullopt},
        {-0.6f, std::nullopt},
    };
    for (const Case& c : cases) {
        if (c.cell) {
            EXPECT_EQ(selectChannel(c.number, "the load column"), *c.cell) << c.number;
        } else {
            const auto error = test::errorOf([&] { selectChannel(c.number, "the load column"); });
            ASSERT_TRUE(error) << c.number;
            EXPECT_EQ(error->kind(), ErrorKind::SubscriptOutOfRange);
            EXPECT_NE(error->detail().find("the load column"), std::string::npos);
        }
    }
    // Far beyond the cells, 1e30 is reported as Overflow rather than out of range.
    const auto tooLarge = test::errorOf([] { selectChannel(1e30f, "the Pc column"); });
    ASSERT_TRUE(tooLarge);
    EXPECT_EQ(tooLarge->kind(), ErrorKind::Overflow);
    EXPECT_NE(tooLarge->detail().find("the Pc column"), std::string::npos) << tooLarge->detail();
}

TEST(TriaxialSettings, EveryChannelIsChecked) {
    for (float TriaxialSettings::*column :
         {&TriaxialSettings::loadColumn, &TriaxialSettings::strokeColumn,
          &TriaxialSettings::radialColumn, &TriaxialSettings::pcColumn}) {
        TriaxialSettings settings;
        // Only one column at a time gets 7, on otherwise default settings, so each failure comes
        // from that column.
        settings.*column = 7.0f;
        EXPECT_EQ(errorKindOf([&] { deriveTriaxialConstants(settings); }),
                  ErrorKind::SubscriptOutOfRange);
    }
}

TEST(TriaxialSettings, ASizeTooLargeForASingleOverflows) {
    TriaxialSettings settings;
    // 1e300 lies beyond the single-precision range the constants are held in.
    settings.diameter = 1e300;
    EXPECT_EQ(errorKindOf([&] { deriveTriaxialConstants(settings); }), ErrorKind::Overflow);
}

} // namespace
} // namespace tobu::labtest
