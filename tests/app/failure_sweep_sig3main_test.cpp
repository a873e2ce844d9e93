// The 3D stress window under every failure its fields can bring about. It reads no file and
// never divides by zero (pivots and angle formulas are guarded), so its failures are
// unreadable fields and results too large for a Double. A failure leaves the warning window
// unshown and sounds no beep.
#include "app/failure_sweep.h"

namespace tobu::test {
namespace {

using shell::ErrorKind;

const Steps kTensor{"Text1=10", "Text2=20", "Text3=30", "Text4=5", "Text5=3", "Text6=-2"};
const Steps kHugeTensorENV{"Text1=1e308", "Text2=-1e308", "Text3=1e308",
                           "Text4=1e308", "Text5=1e308",  "Text6=1e308"};
const Steps kHugeTensorXYZ{"Text21=1e308", "Text22=-1e308", "Text23=1e308",
                           "Text24=1e308", "Text25=1e308",  "Text26=1e308"};
const Steps kTensorXYZ{"Text21=10", "Text22=20", "Text23=30", "Text24=5", "Text25=3", "Text26=-2"};
const Steps kPrincipal{"Text7=30",   "Text8=97",  "Text9=15", "Text10=21",
                       "Text11=244", "Text12=77", "Text13=7"};
// x at phai 30, theta 60 and y at phai 120, theta 90: perpendicular, not the E-N-V frame.
const Steps kTurnedFrame{"Text17=30", "Text19=60", "Text18=120", "Text20=90"};
// Both axes along E: not perpendicular, which only warns.
const Steps kCollapsedFrame{"Text17=0", "Text19=90", "Text18=0", "Text20=90"};

Steps join(Steps steps, const Steps& more) {
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

INSTANTIATE_TEST_SUITE_P(
    Sig3main, FailureSweep,
    ::testing::ValuesIn(sweepOf(
        {"sig3main",
         {"Command6", "Command5", "Command3", "Command2"}, // Clear values, Clear plot, Copy, Close
         {
             // Forward: the tensor to principal stresses and the plot.
             {"ForwardEmptySigE",
              "Command1",
              {},
              ErrorKind::TypeMismatch,
              "the field sigE: the text is empty"},
             {"ForwardWordInTauVE", "Command1", join(kTensor, {"Text6=minus two"}),
              ErrorKind::TypeMismatch, "the field tauVE: \"minus two\" is not a number"},
             {"ForwardSigNTooLargeForADouble", "Command1", join(kTensor, {"Text2=2e308"}),
              ErrorKind::Overflow, "the field sigN: \"2e308\" does not fit a Double"},
             {"ForwardRotationTooLarge", "Command1", kHugeTensorENV, ErrorKind::Overflow,
              "while rotating to principal axes is too large"},
             // Inverse: the principal table back to a tensor.
             {"InverseEmptyS1",
              "Command7",
              {},
              ErrorKind::TypeMismatch,
              "the field s1: the text is empty"},
             {"InverseWordInAnAngle", "Command7", join(kPrincipal, {"Text12=N77E"}),
              ErrorKind::TypeMismatch, "the field s2 theta: \"N77E\" is not a number"},
             {"InverseEmptyAngle", "Command7", join(kPrincipal, {"Text11="}),
              ErrorKind::TypeMismatch, "the field s2 phai: the text is empty"},
             {"InverseS3TooLargeForADouble", "Command7", join(kPrincipal, {"Text13=1e400"}),
              ErrorKind::Overflow, "the field s3: \"1e400\" does not fit a Double"},
             {"InverseTensorTooLarge",
              "Command7",
              {"Text7=1.7e308", "Text10=1.7e308", "Text13=1", "Text8=0", "Text9=90", "Text11=0",
               "Text12=90"},
              ErrorKind::Overflow,
              "sigE is too large"},
             // Downward: E-N-V to x-y-z.
             {"ToXyzEmptySigE",
              "Command4",
              {},
              ErrorKind::TypeMismatch,
              "the field sigE: the text is empty"},
             {"ToXyzWordInAxisAngle", "Command4", join(kTensor, {"Text17=abc"}),
              ErrorKind::TypeMismatch, "the field x-axis phai: \"abc\" is not a number"},
             {"ToXyzClearedAxisAngle", "Command4", join(kTensor, {"Text18="}),
              ErrorKind::TypeMismatch, "the field y-axis phai: the text is empty"},
             {"ToXyzAxisAngleTooLargeForADouble", "Command4", join(kTensor, {"Text20=1e400"}),
              ErrorKind::Overflow, "the field y-axis theta: \"1e400\" does not fit a Double"},
             {"ToXyzTensorTooLarge", "Command4", join(kHugeTensorENV, kTurnedFrame),
              ErrorKind::Overflow, "is too large"},
             {"ToXyzPlaneStressTooLarge", "Command4", kHugeTensorENV, ErrorKind::Overflow,
              "is too large"},
             {"ToXyzTooLargeWithAFrameThatWarns", "Command4", join(kHugeTensorENV, kCollapsedFrame),
              ErrorKind::Overflow, "is too large"},
             // Upward: x-y-z to E-N-V.
             {"ToEnvEmptySigx",
              "Command8",
              {},
              ErrorKind::TypeMismatch,
              "the field sigx: the text is empty"},
             {"ToEnvWordInTauzx", "Command8", join(kTensorXYZ, {"Text26=1.2.3"}),
              ErrorKind::TypeMismatch, "the field tauzx: \"1.2.3\" is not a number"},
             {"ToEnvSigzTooLargeForADouble", "Command8", join(kTensorXYZ, {"Text23=-1e999"}),
              ErrorKind::Overflow, "the field sigz: \"-1e999\" does not fit a Double"},
             {"ToEnvTensorTooLarge", "Command8", join(kHugeTensorXYZ, kTurnedFrame),
              ErrorKind::Overflow, "is too large"},
             {"ToEnvPlaneStressTooLarge", "Command8", kHugeTensorXYZ, ErrorKind::Overflow,
              "is too large"},
             {"ToEnvTooLargeWithAFrameThatWarns", "Command8", join(kHugeTensorXYZ, kCollapsedFrame),
              ErrorKind::Overflow, "is too large"},
             // The Mohr circles of the principal table.
             {"MohrEmptyS1",
              "Command10",
              {},
              ErrorKind::TypeMismatch,
              "the field s1: the text is empty"},
             {"MohrWordInS3", "Command10", join(kPrincipal, {"Text13=seven"}),
              ErrorKind::TypeMismatch, "the field s3: \"seven\" is not a number"},
             // The large stereonet of the principal table.
             {"StereonetEmptyS1",
              "Command11",
              {},
              ErrorKind::TypeMismatch,
              "the field s1: the text is empty"},
             {"StereonetWordInS3Theta", "Command11", join(kPrincipal, {"Text14=0", "Text15=up"}),
              ErrorKind::TypeMismatch, "the field s3 theta: \"up\" is not a number"},
             {"StereonetAngleTooLarge", "Command11", join(kPrincipal, {"Text14=0", "Text15=1e308"}),
              ErrorKind::Overflow, "theta in radians"},
             // The stereonet's picture file.
             {"PictureOfAnotherKind",
              "Command9",
              {"--pick={folder}/net.gif"},
              ErrorKind::BadFileName,
              "net.gif: a picture's name ends in .png, .svg or .pdf"},
             {"PictureInAMissingFolder",
              "Command9",
              {"--pick={folder}/no/net.pdf"},
              ErrorKind::BadFileName,
              "{folder}/no/net.pdf"},
         }})),
    sweepCaseName);

} // namespace
} // namespace tobu::test
