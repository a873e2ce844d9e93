/*
 * Runs the permeability window through runPress, taking the arguments in order: the window name,
 * "field=text" settings and button presses. Each case checks the exit status and the printed
 * lines. A result field that changed prints a "field<TAB>text" line, and a failure prints one
 * "!error" line, after which the run stops with status 1.
 */
#include "support/press_run.h"

#include <gtest/gtest.h>

namespace tobu::test {
namespace {

using Lines = std::vector<std::string>;

// arguments is the whole command line for one run, so a case can press Command1 more than once or
// set a field between presses.
struct PressCase {
    const char* name;
    std::vector<std::string> arguments;
    int exitStatus;
    Lines lines;
};

class PermeabilityPress : public testing::TestWithParam<PressCase> {};

TEST_P(PermeabilityPress, PrintsWhatCalcDid) {
    const PressCase& c = GetParam();
    const auto outcome = runPress(c.arguments);
    EXPECT_EQ(outcome.exitStatus, c.exitStatus) << outcome.errorText;
    EXPECT_EQ(outcome.lines, c.lines);
}

// In SecondPressWithSameResultPrintsNothing, the second Command1 writes the same Text6 and prints
// no line. In EmptyFieldStopsTheRun, the first Command1 fails on the empty Text2, so the later
// Text2=1 and Command1 never run and only the error line is printed.
INSTANTIATE_TEST_SUITE_P(
    Press, PermeabilityPress,
    testing::Values(
        PressCase{"DefaultViscosity",
                  {"permeability", "Text2=1", "Text3=1", "Text4=5", "Text5=5", "Command1"},
                  0,
                  {"Text6\t3.777277E-16"}},
        PressCase{"TenTimesFlowTwiceDpAndDx",
                  {"permeability", "Text2=10", "Text3=2", "Text4=10", "Text5=5", "Command1"},
                  0,
                  {"Text6\t3.777277E-15"}},
        PressCase{
            "SecondPressWithSameResultPrintsNothing",
            {"permeability", "Text2=1", "Text3=1", "Text4=5", "Text5=5", "Command1", "Command1"},
            0,
            {"Text6\t3.777277E-16"}},
        PressCase{"ZeroDp",
                  {"permeability", "Text2=1", "Text3=0", "Text4=5", "Text5=5", "Command1"},
                  1,
                  {"!error division by zero: dp in MPa is 0, and Darcy's law k = μ·q·L/(A·dp) "
                   "divides by zero"}},
        PressCase{"ZeroDiameter",
                  {"permeability", "Text2=1", "Text3=1", "Text4=5", "Text5=0", "Command1"},
                  1,
                  {"!error division by zero: the diameter in cm is 0, and Darcy's law k = "
                   "μ·q·L/(A·dp) divides by zero"}},
        PressCase{"ZeroFlowAndDp",
                  {"permeability", "Text2=0", "Text3=0", "Text4=5", "Text5=5", "Command1"},
                  1,
                  {"!error overflow: dp in MPa is 0, and Darcy's law k = μ·q·L/(A·dp) is 0/0"}},
        PressCase{
            "EmptyFieldStopsTheRun",
            {"permeability", "Text3=1", "Text4=5", "Text5=5", "Command1", "Text2=1", "Command1"},
            1,
            {"!error type mismatch: the field Flow rate in ml/min: the text is empty"}}),
    [](const testing::TestParamInfo<PressCase>& info) { return info.param.name; });

} // namespace
} // namespace tobu::test
