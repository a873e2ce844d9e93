#pragma once
// Picking a file through the open-file dialog, as every tool does it. The dialog starts from
// the file the window's dialog picked last, or, when there is none or the window cleared it,
// in the folder of the last file picked in that dialog in any run of the program (the home
// folder when that folder is gone). A cancel returns nothing: the caller changes nothing.

#include <QString>
#include <optional>
#include <string>

namespace tobu::ui {

class ToolWindow;

// Filter texts as the tools write them: description and pattern pairs separated by "|".
inline const char* const kFilterAllFiles = "All files|*.*|";
inline const char* const kFilterDat = "dat files (*.dat)|*.dat|All files|*.*|";
inline const char* const kFilterPlt = "plt files (*.plt)|*.plt|All files|*.*|";

// "dat files (*.dat)|*.dat|All files|*.*|" as Qt name filters. "*.*" means every file, so it
// becomes "*": names without a dot are files too.
QString toNameFilters(const QString& filterText);

// Shows the dialog of window's dialog named dialog. filterText may be null for none;
// clearFirst starts without a file name, in the folder alone. The chosen path, or nullopt
// when the user cancelled.
std::optional<std::string> pickFile(ToolWindow& window, const std::string& dialog,
                                    const char* filterText, bool clearFirst,
                                    bool forSaving = false);

// Before a run that reads one file and writes another: when the input or the output field is
// empty, writes what is missing into the message field and returns false.
bool bothNamesGiven(ToolWindow& window, const std::string& messageField, const char* noInputMessage,
                    const char* noOutputMessage);

} // namespace tobu::ui
