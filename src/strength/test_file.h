#pragma once
// Reading a series of tests from a file, in one of two forms:
// - numeric text: two numbers a line, σ3 then σ1 in MPa, with blanks, commas or tabs
//   between; "#" starts a comment, and a comment on a test's line is its label; lines
//   before the first test that hold anything but numbers are headers and are skipped;
// - CSV (RFC 4180) whose header row names the columns sigma3_mpa and sigma1_mpa, as batch
//   reduction writes them. The label is taken from a column label, specimen or file, the
//   first there is; a row whose status column says anything but "ok" is skipped (a file
//   that failed to reduce has no figures); other columns are ignored.
// A file starting with a UTF-8 byte-order mark is read without it. A test with no label of
// its own is labelled with the file's name and its line ("triaxial.csv line 4").
//
// Errors (RunTimeError) name the path and the line: the file errors of InputFile and
// readWholeFile (a file over maxTestFileBytes); a line
// after the first test that is not two numbers, or a first line of numbers that are not
// two, is a type mismatch; a number too large for a double is an overflow; in CSV, an empty
// σ3 or σ1 cell of a row that is not skipped is a type mismatch.

#include "strength/strength_test.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tobu::strength {

struct TestFile {
    std::vector<StrengthTest> tests;
    std::vector<std::string> skipped; // "triaxial.csv line 5: skipped, status failed"
};

// A series of tests is a few lines a test: a file larger than this is no such series (an
// export of raw records, a device) and is refused before it takes the memory.
inline constexpr std::size_t maxTestFileBytes = 64 * 1024 * 1024;

TestFile parseTestFile(std::string_view bytes, const std::string& path);
TestFile readTestFile(const std::string& path);

} // namespace tobu::strength
