#pragma once
// Widgets that no control table describes (a table, a chart, a progress bar) stand in a
// borderless frame of the layout, which gives them their place in twips.

#include <QLayout>
#include <QWidget>

namespace tobu::ui {

// The frame of window named frameName, ready to take widgets: it lays them out to fill it.
QWidget* frameHost(QWidget& window, const char* frameName);

} // namespace tobu::ui
