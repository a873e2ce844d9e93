#pragma once
// Rules for the name of a file a tool is about to write beside the file it reads.

#include <string>

namespace tobu::shell {

// Refuses, with bad file name, a name holding * or ?: a window may open with a pattern such
// as "*.plt" in its output field, and a pattern is not a name; writing a file literally
// called "*.plt" would only hide the mistake.
void checkNotAPattern(const std::string& outputPath);

// Refuses, with bad file name and before anything is written, an output that is the input
// file itself, however it is spelt (a symbolic or hard link, "./", "..", another case of a
// path through a link): writing it would replace the raw data it was made from. The files
// are compared by device and inode; an output that does not exist yet is never the input.
void checkOutputIsNotInput(const std::string& inputPath, const std::string& outputPath);

} // namespace tobu::shell
