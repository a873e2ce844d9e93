#pragma once
// Window geometry is given in twips, 1/1440 inch. Qt lays widgets out in device-independent
// pixels of 1/96 inch, so 15 twips make one pixel; Qt's device pixel ratio takes care of
// high-density screens.

#include <QtGlobal>

namespace tobu::ui {

inline constexpr double kTwipsPerPixel = 15.0;

inline int twipsToPixels(int twips) {
    return qRound(twips / kTwipsPerPixel);
}

} // namespace tobu::ui
