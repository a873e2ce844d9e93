#pragma once
// The two buttons beside a drawing surface that hand its picture on: "Copy" puts the screen
// image on the clipboard with the SVG beside it, "Save picture…" asks for a name and writes
// PNG, SVG or PDF by its extension.

#include <string>

namespace tobu::ui {

class ToolWindow;

void handlePictureButtons(ToolWindow& window, const std::string& picture,
                          const std::string& copyButton, const std::string& saveButton);

} // namespace tobu::ui
