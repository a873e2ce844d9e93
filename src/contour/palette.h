#pragma once
// The colours of the ten value classes. Classes 9 and up share the top colour, classes 0
// and below the bottom one (black); 1 to 8 each have their own.

#include "contour/contour_settings.h"
#include "shell/surface.h"

namespace tobu::contour {

shell::Rgb classColour(int k, Palette palette);

} // namespace tobu::contour
