/*
 * Creates a drawing surface from a control entry, sized and placed by converting its twips to
 * pixels, and makes it the window's picture saver unless savesPictures() already reports one.
 */
#include "shell/ui/picture_box.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/twips.h"

namespace tobu::ui {

PictureBox* makePictureBox(ToolWindow& window, QWidget* parent, const ControlEntry& control,
                           const PictureLayout& layout) {
    auto* picture = new PictureBox(parent, control.width, control.height, layout);
    picture->move(twipsToPixels(control.left), twipsToPixels(control.top));
    if (!window.savesPictures())
        window.setPictureSaver([picture](const std::string& path) { picture->save(path); });
    return picture;
}

} // namespace tobu::ui
