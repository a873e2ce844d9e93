#pragma once
// `tobu press WINDOW STEP...`: builds one window as its launcher button would show it and
// drives it without a display. Steps run left to right:
//   NAME=TEXT           sets a text field; 1 or 0 selects or clears an option button or check box
//   NAME(ROW,COLUMN)=TEXT, NAME(ROW)
//                       sets a cell of a table, makes a row current (see press_grid.h)
//   --pick=PATH         the next file dialog returns PATH (--pick= alone is a cancel)
//   NAME                clicks the command button NAME
//   --draw              from here on, prints every drawing operation
//   --save-picture=FILE saves the picture (drawing surface or chart) of the window a click
//                       showed last, or else of the window itself, as PNG, SVG or PDF by the
//                       file's extension
//   OTHER:STEP          a field, choice, table or click step (not an option) on the window
//                       named OTHER, such as one a click of the pressed window opens; OTHER is
//                       built unseen when it is not open yet, and its click reports its fields
// After each click: "NAME<TAB>TEXT" for every text field the click changed (Text fields in
// the order of their numbers, then the others alphabetically), then for every table cell it
// changed, with CR, LF, tab and
// backslash written \r \n \t \\. Events print as they happen: !show, !beep, !clipboard,
// !error KIND: DETAIL. Exit status 0 when every step ran, 1 when a handler failed, 2 for a
// usage error.

#include <string>
#include <vector>

namespace tobu::app {

// Expects a QApplication on the offscreen platform to exist.
int runPress(const std::vector<std::string>& arguments);

} // namespace tobu::app
