#pragma once
// `tobu envelope [--sigma3-max=X] FILE...`: fits the strength envelopes of the tests in the
// files and prints their figures as NAME<TAB>VALUE lines (see envelope_report.h) and the
// warnings as "!warning TEXT" lines. `--help` tells the rest.

#include <string>
#include <vector>

namespace tobu::app {

int runEnvelopeCommand(const std::vector<std::string>& arguments);

} // namespace tobu::app
