// The batch window under the failures its dialogs can bring about. A file that cannot be
// reduced is no failure of the window: it becomes a failed row (the batch tests). The
// settings come from the tool windows, which a press run of this window does not open; their
// failures are the batch window tests'.
#include "app/failure_sweep.h"

namespace tobu::test {
namespace {

using shell::ErrorKind;

INSTANTIATE_TEST_SUITE_P(Batch, FailureSweep,
                         ::testing::ValuesIn(sweepOf({"batch",
                                                      {"Command1", "Command3", "Command4",
                                                       "Command5", "Command7"},
                                                      {
                                                          {"MissingFolder",
                                                           "Command2",
                                                           {"--pick={folder}/none"},
                                                           ErrorKind::FileNotFound,
                                                           "cannot read the folder {folder}/none"},
                                                          {"CsvInAMissingFolder",
                                                           "Command6",
                                                           {"--pick={folder}/no/results.csv"},
                                                           ErrorKind::BadFileName,
                                                           "{folder}/no/results.csv"},
                                                      },
                                                      "Text2"})),
                         sweepCaseName);

} // namespace
} // namespace tobu::test
