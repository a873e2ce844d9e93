// Running out of memory is a failure of the step, not the end of the program: a file far
// larger than the memory the program may use gives an error line and exit status 1.
#include "support/fixture_path.h"
#include "support/press_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace tobu::test {
namespace {

// 3 GiB of NUL bytes (a sparse file, no disk is used) read under a 1 GiB limit.
TEST(MemoryLimit, HugeFileUnderALimitIsAnErrorAndTheProgramGoesOn) {
    if (kUnderAddressSanitizer)
        GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
    ScratchFolder folder;
    const std::string huge = folder.write("huge.dat", "");
    std::filesystem::resize_file(huge, std::uintmax_t{3} << 30);
    const PressOutcome outcome =
        runPressWithMemoryLimit({"fav", "--pick=" + huge, "Command3"}, std::size_t{1} << 30);
    EXPECT_EQ(outcome.exitStatus, 1) << outcome.errorText;
    EXPECT_TRUE(std::any_of(outcome.lines.begin(), outcome.lines.end(),
                            [](const std::string& line) { return line.rfind("!error ", 0) == 0; }))
        << outcome.errorText;
}

} // namespace
} // namespace tobu::test
