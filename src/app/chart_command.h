#pragma once
// `tobu chart PLOTFILE --out=FILE [--range=LOW,HIGH]`: the chart window's picture of a plot
// file of either lab tool, saved as PNG, SVG or PDF by the name's extension, and the three
// moduli printed as NAME<TAB>VALUE lines. `--help` tells the rest.

#include <string>
#include <vector>

namespace tobu::app {

int runChartCommand(const std::vector<std::string>& arguments);

} // namespace tobu::app
