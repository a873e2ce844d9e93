#pragma once
// `tobu reduce uniaxial|triaxial [SETTING=...] [--settings=FILE] [--no-plot] [--out=FILE.csv]
// FILE...`: reduces every record file as the tool window's "Go!" would, writes the plot
// files, and prints one CSV row per file (see batch/results_csv.h). `--help` tells the rest.

#include <string>
#include <vector>

namespace tobu::app {

int runReduceCommand(const std::vector<std::string>& arguments);

} // namespace tobu::app
