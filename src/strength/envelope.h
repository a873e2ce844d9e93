#pragma once
// The strength envelope of a series of tests: Mohr–Coulomb and Hoek–Brown fitted side by
// side, with the warnings a careful engineer would give about the series and the fits.

#include "strength/hoek_brown.h"
#include "strength/mohr_coulomb.h"
#include "strength/strength_test.h"

#include <optional>
#include <string>
#include <vector>

namespace tobu::strength {

struct EnvelopeFit {
    std::size_t n = 0;
    MohrCoulombFit mohrCoulomb;
    std::optional<HoekBrownRegression> regression; // absent: the regression has no answer
    std::optional<HoekBrownFit> hoekBrown;         // absent: no minimum inside the region
    std::vector<std::string> warnings;
};

// Checks the tests (checkTests, checkSeries: RunTimeError naming what is wrong), then fits.
// The least-squares Hoek–Brown fit starts from the regression when it has an answer with
// mi > 0, else from the Mohr–Coulomb line (σci = σc, and mi = 2(k − 1), which gives the
// line's slope at σ3 = 0).
EnvelopeFit fitEnvelope(const std::vector<StrengthTest>& tests);

} // namespace tobu::strength
