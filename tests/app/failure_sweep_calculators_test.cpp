// The permeability and cohesion/friction-angle windows under every failure their fields can
// bring about: unreadable fields, Singles out of range, divisions by zero, 0/0, the square
// root of a negative and results too large for a Single. Neither reads a file.
#include "app/failure_sweep.h"

namespace tobu::test {
namespace {

using shell::ErrorKind;

// Viscosity keeps its default 0.890e-3.
Steps specimen(const char* flow, const char* dp, const char* dx, const char* diameter) {
    // Builds four steps that set Flow rate (Text2), dp (Text3), dx (Text4) and Diameter (Text5),
    // in that order. Text1 is never set, so the viscosity keeps its default. For example,
    // specimen("1", "0", "5", "5") gives Text2=1, Text3=0, Text4=5 and Text5=5, which is the
    // ZeroDp case, where only dp is zero.
    return {std::string("Text2=") + flow, std::string("Text3=") + dp, std::string("Text4=") + dx,
            std::string("Text5=") + diameter};
}

// The table lists no button as reading no input and names no failure field, so a failed run writes
// no message field. EmptyViscosity and EmptyFlowRateAsOpened show that the viscosity is read
// before the flow rate, and that the window opens with the viscosity readable and the flow rate
// empty. A zero divisor is DivisionByZero when the numerator is not zero (ZeroDp, with flow 1) and
// Overflow when it is zero too (ZeroFlowAndDp, 0/0). A dp of 3e38 MPa fits a Single, but times
// 10^6 in Pa it passes the Single maximum of about 3.4e38. The last case keeps every input in
// range and lets only the result overflow.
INSTANTIATE_TEST_SUITE_P(
    Permeability, FailureSweep,
    ::testing::ValuesIn(sweepOf(
        {"permeability",
         {},
         {
             {"EmptyViscosity",
              "Command1",
              {"Text1="},
              ErrorKind::TypeMismatch,
              "the field Viscosity in Pa.s: the text is empty"},
             {"EmptyFlowRateAsOpened",
              "Command1",
              {},
              ErrorKind::TypeMismatch,
              "the field Flow rate in ml/min: the text is empty"},
             {"WordInDp", "Command1", specimen("1", "high", "5", "5"), ErrorKind::TypeMismatch,
              "the field dp in MPa: \"high\" is not a number"},
             {"DiameterWithUnit", "Command1", specimen("1", "1", "5", "5cm"),
              ErrorKind::TypeMismatch, "the field Diameter in cm: \"5cm\" is not a number"},
             {"DxTooLargeForASingle", "Command1", specimen("1", "1", "1e39", "5"),
              ErrorKind::Overflow, "the field dx in cm: \"1e39\" does not fit a Single"},
             {"ZeroDp", "Command1", specimen("1", "0", "5", "5"), ErrorKind::DivisionByZero,
              "dp in MPa is 0, and Darcy's law k = μ·q·L/(A·dp) divides by zero"},
             {"ZeroDiameter", "Command1", specimen("1", "1", "5", "0"), ErrorKind::DivisionByZero,
              "the diameter in cm is 0, and Darcy's law k = μ·q·L/(A·dp) divides by zero"},
             {"ZeroFlowAndDp", "Command1", specimen("0", "0", "5", "5"), ErrorKind::Overflow,
              "dp in MPa is 0, and Darcy's law k = μ·q·L/(A·dp) is 0/0"},
             {"DpInPascalTooLargeForASingle", "Command1", specimen("1", "3e38", "5", "5"),
              ErrorKind::Overflow, "dp in MPa, converted to Pa, does not fit a Single"},
             {"PermeabilityTooLargeForASingle",
              "Command1",
              {"Text1=3e38", "Text2=3e38", "Text3=1e-30", "Text4=3e38", "Text5=1e-10"},
              ErrorKind::Overflow,
              "the permeability does not fit a Single"},
         }})),
    sweepCaseName);

// qu is Text1 and Slope is Text2, and with both empty as opened, qu is reported first. A slope of
// -1 makes slope + 1 zero in sin φ = (slope - 1)/(slope + 1), which is DivisionByZero. A slope of
// -2 gives (-3)/(-1) = 3, which is no sine, so InvalidCall. Near 1e8 a Single's spacing is 8, so
// 1e8 - 1 and 1e8 + 1 both round to 1e8 and the quotient is 1, as the case name records. The
// detail prints that slope back as 1E+08, not as typed. qu = 3e38 with slope 1e-7 lets only the
// cohesion overflow.
INSTANTIATE_TEST_SUITE_P(
    Cfai, FailureSweep,
    ::testing::ValuesIn(sweepOf({"cfai",
                                 {},
                                 {
                                     {"EmptyQuAsOpened",
                                      "Command1",
                                      {},
                                      ErrorKind::TypeMismatch,
                                      "the field qu: the text is empty"},
                                     {"EmptySlope",
                                      "Command1",
                                      {"Text1=100"},
                                      ErrorKind::TypeMismatch,
                                      "the field Slope: the text is empty"},
                                     {"WordInSlope",
                                      "Command1",
                                      {"Text1=100", "Text2=1..2"},
                                      ErrorKind::TypeMismatch,
                                      "the field Slope: \"1..2\" is not a number"},
                                     {"QuTooLargeForASingle",
                                      "Command1",
                                      {"Text1=1e39", "Text2=3"},
                                      ErrorKind::Overflow,
                                      "the field qu: \"1e39\" does not fit a Single"},
                                     {"SlopeMinusOne",
                                      "Command1",
                                      {"Text1=100", "Text2=-1"},
                                      ErrorKind::DivisionByZero,
                                      "the field Slope: -1 is negative"},
                                     {"SlopeZero",
                                      "Command1",
                                      {"Text1=100", "Text2=0"},
                                      ErrorKind::DivisionByZero,
                                      "the field Slope: 0 is not positive"},
                                     {"SlopeSoLargeThatSinIsOne",
                                      "Command1",
                                      {"Text1=100", "Text2=1e8"},
                                      ErrorKind::DivisionByZero,
                                      "the field Slope: 1E+08 is too large"},
                                     {"NegativeSlope",
                                      "Command1",
                                      {"Text1=100", "Text2=-2"},
                                      ErrorKind::InvalidCall,
                                      "the field Slope: -2 is negative, but the slope must be "
                                      "positive: sin φ = (slope - 1)/(slope + 1) would be 3"},
                                     {"CohesionTooLargeForASingle",
                                      "Command1",
                                      {"Text1=3e38", "Text2=1e-7"},
                                      ErrorKind::Overflow,
                                      "the cohesion does not fit a Single"},
                                 }})),
    sweepCaseName);

} // namespace
} // namespace tobu::test
