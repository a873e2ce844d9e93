#pragma once
// Writing a whole file so that a failure never leaves it half-written and never destroys an
// older one: the bytes go to a temporary file in the target's folder, which is renamed over
// the target only when it is complete.

#include <string>
#include <string_view>

namespace tobu::shell {

// Writes bytes to path whole or not at all.
// - The temporary file has a short name of its own in the target's folder, so any target
//   whose name fits the file system can be written.
// - A replaced file keeps its mode and, where the process may set them, its owner and group;
//   it is a new file all the same, so a hard link to the old one keeps the old contents.
// - A symbolic link is followed: the linked file is replaced, the link stays.
// - A target that is a device or a pipe cannot be replaced and is written directly.
// - An empty path, a missing or unwritable folder, a read-only target, a folder as target or
//   a failed write or close raises bad file name naming the path and what the system said;
//   the temporary file is removed and an older target stays as it was.
// Never ends the program.
void writeFileAtomically(const std::string& path, std::string_view bytes);

} // namespace tobu::shell
