// `tobu envelope` run as a user runs it, where no display is: every case here would end in
// an abort if the command started Qt's GUI.

#include "support/fixture_path.h"
#include "support/press_run.h"

#include <gtest/gtest.h>

namespace tobu::test {
namespace {

using Lines = std::vector<std::string>;

// Fixture paths are resolved once, when the file's statics are set up, and shared by every test
// below.
const std::string granite = fixturePath("../examples/granite_series.txt");
const std::string sandstoneRuns = fixturePath("strength/fixtures/sandstone_runs.csv");

// The whole standard output is compared line by line as key, tab, value. It holds the count, then
// the Mohr–Coulomb fit with standard errors, the Hoek–Brown values and the Hoek–Brown fit. Doubles
// are printed to full precision, so any change in arithmetic shows up here.
TEST(EnvelopeCommand, TheReadmeExample) {
    const auto outcome = runCommand({"envelope", granite});
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    EXPECT_EQ(outcome.lines, (Lines{
                                 "n\t7",
                                 "mc.sigma_c\t159.58932038834953",
                                 "mc.sigma_c.se\t6.372040451792197",
                                 "mc.k\t8.417184466019417",
                                 "mc.k.se\t0.41503581198890843",
                                 "mc.c\t27.503654710855084",
                                 "mc.c.se\t1.6656341211303873",
                                 "mc.phi\t51.96386340171132",
                                 "mc.phi.se\t0.8703695813600835",
                                 "mc.r2\t0.9879895355204517",
                                 "hb.sigma_ci\t148.94801301972535",
                                 "hb.m_i\t25.49404736621929",
                                 "hb.r2\t0.99796478062698",
                                 "hbfit.sigma_ci\t149.94887994786967",
                                 "hbfit.sigma_ci.se\t2.7958436486497695",
                                 "hbfit.m_i\t25.141360733856608",
                                 "hbfit.m_i.se\t0.9134310483427927",
                                 "hbfit.rms\t3.691945365708145",
                             }));
    EXPECT_EQ(outcome.errorText, "");
}

// The bound leaves 4 of the granite's 7 tests. Because that is fewer than 5, a "!warning" line
// comes last on standard output while the exit status stays 0.
TEST(EnvelopeCommand, Sigma3MaxLeavesOutTheHighTests) {
    const auto outcome = runCommand({"envelope", "--sigma3-max=10", granite});
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    ASSERT_FALSE(outcome.lines.empty());
    EXPECT_EQ(outcome.lines.front(), "n\t4");
    EXPECT_EQ(outcome.lines.back(),
              "!warning only 4 tests: fewer than 5 leave the envelope poorly constrained");
}

// Both input forms are read in the same run; 3 CSV rows plus the granite's 7 give n = 10.
TEST(EnvelopeCommand, FilesOfBothFormsMakeOneSeries) {
    // The CSV's failed row is skipped and told; its three good rows join the granite's seven
    // (the fit of such a mix means nothing; the count and the warning do).
    const auto outcome = runCommand({"envelope", sandstoneRuns, granite});
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    ASSERT_FALSE(outcome.lines.empty());
    EXPECT_EQ(outcome.lines.front(), "n\t10");
    EXPECT_EQ(outcome.lines.back(),
              "!warning " + sandstoneRuns + " line 4: skipped, status failed");
}

TEST(EnvelopeCommand, ReadsStandardInput) {
    const auto outcome = runCommand({"envelope", "-"}, "0 100\n10 140\n20 180\n");
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    ASSERT_GE(outcome.lines.size(), 5u);
    EXPECT_EQ(outcome.lines[0], "n\t3");
    EXPECT_EQ(outcome.lines[1], "mc.sigma_c\t100");
    EXPECT_EQ(outcome.lines[3], "mc.k\t4");
}

// Help is a success: the usage goes to standard output with exit 0 and nothing on standard error.
TEST(EnvelopeCommand, HelpExplainsTheCommand) {
    const auto outcome = runCommand({"envelope", "--help"});
    EXPECT_EQ(outcome.exitStatus, 0);
    ASSERT_FALSE(outcome.lines.empty());
    EXPECT_EQ(outcome.lines.front(), "usage: tobu envelope [--sigma3-max=X] FILE...");
    EXPECT_EQ(outcome.errorText, "");
}

struct FailureCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    int exitStatus;
    // Compared as a prefix, so a path or text appended after it does not affect the test.
    std::string message; // the start of standard error
};

class EnvelopeCommandFails : public testing::TestWithParam<FailureCase> {};

// Every failure must print nothing to standard output. The rfind(…, 0) == 0 test checks that
// standard error starts with the expected message.
TEST_P(EnvelopeCommandFails, WithAMessageAndNothingPrinted) {
    const auto outcome = runCommand(GetParam().arguments, GetParam().input);
    EXPECT_EQ(outcome.exitStatus, GetParam().exitStatus);
    EXPECT_TRUE(outcome.lines.empty());
    EXPECT_EQ(outcome.errorText.rfind(GetParam().message, 0), 0u) << outcome.errorText;
}

// Exit status 1 marks bad data or files, and 2 marks a bad command line. In BadLine the second
// value holds the letter O, not a zero. BrokenPair's σ1 of 4 is below its σ3 of 5, and the label
// T-2 comes from the line's # comment. In FewerThanTwoLeft a bound of −1 removes both tests.
// OneSigma3 gives both tests the same σ3. Each case's name becomes its test name through the final
// lambda.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnvelopeCommandFails,
    testing::Values(
        FailureCase{"MissingFile",
                    {"envelope", "/nonexistent/tests.txt"},
                    {},
                    1,
                    "tobu envelope: file not found: "},
        FailureCase{"BadLine",
                    {"envelope", "-"},
                    "0 100\n5 1O5\n",
                    1,
                    "tobu envelope: type mismatch: standard input line 2: expected two numbers"},
        FailureCase{"BrokenPair",
                    {"envelope", "-"},
                    "0 100\n5 4 # T-2\n",
                    1,
                    "tobu envelope: invalid procedure call or argument: T-2 (σ3 = 5 MPa, σ1 = 4 "
                    "MPa): σ1 must be greater than σ3"},
        FailureCase{"FewerThanTwoLeft",
                    {"envelope", "--sigma3-max=-1", "-"},
                    "0 100\n5 130\n",
                    1,
                    "tobu envelope: invalid procedure call or argument: an envelope needs at "
                    "least 2 tests, and 0 were given"},
        FailureCase{"OneSigma3",
                    {"envelope", "-"},
                    "5 100\n5 130\n",
                    1,
                    "tobu envelope: invalid procedure call or argument: every test has σ3 = 5"},
        FailureCase{"NoFile", {"envelope"}, {}, 2, "tobu envelope: no file named"},
        FailureCase{"UnknownOption",
                    {"envelope", "--sigma3max=4", "x"},
                    {},
                    2,
                    "tobu envelope: unknown option --sigma3max=4"},
        FailureCase{"BadSigma3Max",
                    {"envelope", "--sigma3-max=ten", "x"},
                    {},
                    2,
                    "tobu envelope: --sigma3-max takes a number of MPa"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

} // namespace
} // namespace tobu::test
