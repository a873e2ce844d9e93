// The plane stress window under every failure its fields can bring about. It reads no file
// and divides by nothing that can be zero (equal normal stresses take the fixed angle), so
// its failures are unreadable fields and results too large for a Double.
#include "app/failure_sweep.h"

namespace tobu::test {
namespace {

using shell::ErrorKind;

// Fills sigx, sigy and tauxy with readable values, so that the rotation cases that use it fail on
// the Alpha field alone.
const std::vector<std::string> kStress{"Text1=1", "Text2=2", "Text3=3"};
// Each field reads as a Double, so only the computed result can overflow. At Alpha 45 the usual
// transformation gives sigx' as the mean stress 1e308 plus tauxy 1e308, which is 2e308. That is
// past the largest Double, about 1.8e308.
const std::vector<std::string> kHugeStress{"Text1=1e308", "Text2=1e308", "Text3=1e308"};

// Takes the step list by value and appends one step to the copy. The shared constants stay as they
// are, so each case builds its own list from them.
std::vector<std::string> with(std::vector<std::string> steps, const std::string& more) {
    steps.push_back(more);
    return steps;
}

// Registers the sig2 table with the shared FailureSweep test. The two listed buttons read no
// input. Each case gives a name, the button to press, the field steps before it, and the error
// kind expected. It also gives a detail, which only has to appear somewhere after the kind's
// prefix in the error line.
INSTANTIATE_TEST_SUITE_P(
    Sig2, FailureSweep,
    ::testing::ValuesIn(sweepOf(
        {"sig2",
         {"Command4", "Command2"}, // Clear, Close
         {
             {"PrincipalEmptySigx",
              "Command1",
              {},
              ErrorKind::TypeMismatch,
              "the field sigx: the text is empty"},
             {"PrincipalWordInSigy",
              "Command1",
              {"Text1=1", "Text2=abc"},
              ErrorKind::TypeMismatch,
              "the field sigy: \"abc\" is not a number"},
             {"PrincipalDecimalCommaInTauxy",
              "Command1",
              {"Text1=1", "Text2=2", "Text3=1,5"},
              ErrorKind::TypeMismatch,
              "the field tauxy: \"1,5\" is not a number: the decimal mark is a full stop, \"1.5\""},
             {"PrincipalTauxyTooLargeForADouble",
              "Command1",
              {"Text1=1", "Text2=2", "Text3=1e999"},
              ErrorKind::Overflow,
              "the field tauxy: \"1e999\" does not fit a Double"},
             {"PrincipalStressTooLarge",
              "Command1",
              {"Text1=1e308", "Text2=-1e308", "Text3=1e308"},
              ErrorKind::Overflow,
              "sig1 is too large"},
             {"MohrEmptySigx",
              "Command5",
              {},
              ErrorKind::TypeMismatch,
              "the field sigx: the text is empty"},
             {"MohrWordInTauxy",
              "Command5",
              {"Text1=1", "Text2=2", "Text3=x"},
              ErrorKind::TypeMismatch,
              "the field tauxy: \"x\" is not a number"},
             {"RotationEmptyAlpha", "Command3", kStress, ErrorKind::TypeMismatch,
              "the field Alpha: the text is empty"},
             {"RotationEmptySigx",
              "Command3",
              {"Text7=30"},
              ErrorKind::TypeMismatch,
              "the field sigx: the text is empty"},
             {"RotationWordInAlpha", "Command3", with(kStress, "Text7=30deg"),
              ErrorKind::TypeMismatch, "the field Alpha: \"30deg\" is not a number"},
             {"RotationAlphaTooLargeForADouble", "Command3", with(kStress, "Text7=-1e309"),
              ErrorKind::Overflow, "the field Alpha: \"-1e309\" does not fit a Double"},
             {"RotatedStressTooLarge", "Command3", with(kHugeStress, "Text7=45"),
              ErrorKind::Overflow, "sigx' is too large"},
         }})),
    sweepCaseName);

} // namespace
} // namespace tobu::test
