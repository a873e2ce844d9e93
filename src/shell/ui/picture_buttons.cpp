/*
 * Wires a window's Copy and Save picture buttons to its drawing surface named picture: Copy sends
 * the screen image with the clipboard SVG, Save writes the picked file.
 */
#include "shell/ui/picture_buttons.h"

#include "shell/ui/desktop.h"
#include "shell/ui/file_dialog.h"
#include "shell/ui/picture_box.h"
#include "shell/ui/picture_file.h"
#include "shell/ui/tool_window.h"

namespace tobu::ui {

void handlePictureButtons(ToolWindow& window, const std::string& picture,
                          const std::string& copyButton, const std::string& saveButton) {
    // The surface is looked up by name on each click rather than held by the handler.
    window.onClick(copyButton, [&window, picture] {
        const PictureBox& box = window.picture(picture);
        window.desktop().copyImage(box.image(), box.svgForClipboard());
    });
    window.onClick(saveButton, [&window, picture] {
        if (const auto path = pickFile(window, "picture", kPictureFilter, false, true))
            window.picture(picture).save(*path);
    });
}

} // namespace tobu::ui
