#pragma once
// Picking a file through the open-file dialog, as every tool does it: the dialog starts from
// the name the window's dialog remembers, and a cancel returns that same name (the empty
// text when the window cleared it first).

#include <QString>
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

// Shows the dialog of window's dialog named dialog. filterText may be null for none.
QString pickFile(ToolWindow& window, const std::string& dialog, const char* filterText,
                 bool clearFirst, bool forSaving = false);

} // namespace tobu::ui
