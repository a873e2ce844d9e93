#pragma once
// The envelope as lines of text for scripts: "NAME<TAB>VALUE", each value the shortest text
// that reads back as the same double, in a fixed order, leaving out what a method could not
// give; then "!warning TEXT" for each warning. Every line ends with LF.
//   n, mc.sigma_c, mc.sigma_c.se, mc.k, mc.k.se, mc.c, mc.c.se, mc.phi (degrees),
//   mc.phi.se, mc.r2, hb.sigma_ci, hb.m_i, hb.r2, hbfit.sigma_ci, hbfit.sigma_ci.se,
//   hbfit.m_i, hbfit.m_i.se, hbfit.rms

#include "strength/envelope.h"

#include <string>

namespace tobu::strength {

std::string envelopeReport(const EnvelopeFit& fit);

} // namespace tobu::strength
