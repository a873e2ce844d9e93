#pragma once
// A window that shows the state of another one (a Mohr chart, the large stereonet) and keeps
// showing it while the user changes the source window's fields.

#include <functional>
#include <string>

namespace tobu::ui {
class ToolWindow;
} // namespace tobu::ui

namespace tobu::stress::ui {

// Shows the window named follower and draws it with draw, which reads the source window's
// fields (a field that cannot be read fails the click as usual, before the window shows).
// From then on every change of a field of source redraws the follower while it is open; a
// state that cannot be read then leaves it as it was.
void showFollowing(tobu::ui::ToolWindow& source, const std::string& follower,
                   const std::function<void(tobu::ui::ToolWindow& shown)>& draw);

} // namespace tobu::stress::ui
