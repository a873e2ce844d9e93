#pragma once
// The look every window shares, set once on the application.

namespace tobu::ui {

// The small default font the twip layouts were made for, and the names under which Qt's
// settings store keeps what the program remembers (~/.config/tobu/tobu.conf).
void applyApplicationStyle();

} // namespace tobu::ui
