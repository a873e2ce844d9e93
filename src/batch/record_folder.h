#pragma once
// The record files of a folder, as "Add folder…" of the batch window takes them: the
// regular files whose names end in the tool's own extension (".raw" for the uniaxial tool,
// ".dat" for the triaxial tool, as their windows' input fields suggest; any case), sorted by
// name. Plot files, tables and settings beside them are left alone. Subfolders are not
// entered.

#include "batch/reduce_settings.h"

#include <string>
#include <vector>

namespace tobu::batch {

// "*.raw" or "*.dat".
std::string_view recordPattern(Tool tool);

// Errors (RunTimeError): a folder that cannot be read, file not found naming it.
std::vector<std::string> recordFilesIn(Tool tool, const std::string& folder);

} // namespace tobu::batch
