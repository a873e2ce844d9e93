/*
 * Checks the text that envelopeReport makes from a fitEnvelope result. The text is one line per
 * figure, holding a name, a tab and a value, in a fixed order, followed by lines that start with
 * "!warning". The first test shows that figures a fit could not give are left out, not printed
 * empty. The second reads every value back with from_chars and requires the same double, with no
 * shorter spelling that would also read back.
 */
#include "strength/envelope_report.h"

#include "shell/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>

namespace tobu::strength {
namespace {

// σ1 rises 5 MPa for each 10 MPa of σ3, so the line has σc = 100 and k = 5/10 = 0.5. With k not
// above 1 there are no mc.c or mc.phi lines. There are also no hbfit lines, to match the
// least-squares warning, while the hb regression lines are still printed.
TEST(EnvelopeReport, LeavesOutWhatAMethodCouldNotGive) {
    // k = 0.5: no c or φ; three exact points on a line, so the standard errors are 0.
    const EnvelopeFit fit = fitEnvelope({{0, 100, {}}, {10, 105, {}}, {20, 110, {}}});
    EXPECT_EQ(envelopeReport(fit),
              "n\t3\n"
              "mc.sigma_c\t100\n"
              "mc.sigma_c.se\t0\n"
              "mc.k\t0.5\n"
              "mc.k.se\t0\n"
              "mc.r2\t1\n"
              "hb.sigma_ci\t99.958324649159\n"
              "hb.m_i\t-0.9503960809010945\n"
              "hb.r2\t0.9997692130163859\n"
              "!warning only 3 tests: fewer than 5 leave the envelope poorly constrained\n"
              "!warning k = 0.500 is not above 1: no friction, so c and φ are not given\n"
              "!warning no Hoek–Brown least-squares fit: the sum of squares has no minimum with "
              "σci > 0 and mi > 0, so the Hoek–Brown criterion does not describe these tests\n");
}

// The five-test series used in the envelope tests, where every optional figure exists, so each
// expected value below is read straight through its optional.
TEST(EnvelopeReport, EveryFigureInOrderAndReadsBackExactly) {
    const EnvelopeFit fit = fitEnvelope(
        {{0.0, 38.3, {}}, {5.0, 72.4, {}}, {7.5, 80.5, {}}, {15.0, 115.6, {}}, {20.0, 134.3, {}}});
    const std::vector<std::string> names = {
        "n",       "mc.sigma_c",     "mc.sigma_c.se",     "mc.k",      "mc.k.se",      "mc.c",
        "mc.c.se", "mc.phi",         "mc.phi.se",         "mc.r2",     "hb.sigma_ci",  "hb.m_i",
        "hb.r2",   "hbfit.sigma_ci", "hbfit.sigma_ci.se", "hbfit.m_i", "hbfit.m_i.se", "hbfit.rms"};
    const std::vector<double> values = {5.0,
                                        fit.mohrCoulomb.sigmaC.value,
                                        fit.mohrCoulomb.sigmaC.uncertainty->standardError,
                                        fit.mohrCoulomb.k.value,
                                        fit.mohrCoulomb.k.uncertainty->standardError,
                                        fit.mohrCoulomb.cohesion->value,
                                        fit.mohrCoulomb.cohesion->uncertainty->standardError,
                                        fit.mohrCoulomb.frictionDegrees->value,
                                        fit.mohrCoulomb.frictionDegrees->uncertainty->standardError,
                                        *fit.mohrCoulomb.r2,
                                        fit.regression->sigmaCi,
                                        fit.regression->mi,
                                        *fit.regression->r2,
                                        fit.hoekBrown->sigmaCi.value,
                                        fit.hoekBrown->sigmaCi.uncertainty->standardError,
                                        fit.hoekBrown->mi.value,
                                        fit.hoekBrown->mi.uncertainty->standardError,
                                        fit.hoekBrown->rms};
    std::istringstream lines(envelopeReport(fit));
    std::string line;
    for (std::size_t i = 0; i < names.size(); ++i) {
        ASSERT_TRUE(std::getline(lines, line));
        const auto tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        EXPECT_EQ(line.substr(0, tab), names[i]);
        const std::string text = line.substr(tab + 1);
        double back = 0.0;
        // from_chars leaves back untouched when it cannot parse, so an unreadable value fails the
        // equality below instead of passing by chance.
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, values[i]) << names[i];
        // No shorter text would do: one digit less reads back as another double.
        if (text.find_first_of(".e") != std::string::npos && text.size() > 3) {
            double shorter = 0.0;
            // Drops the last character of the value: "38.3" becomes "38.", which reads as 38, so
            // it must differ from the stored double.
            std::from_chars(text.data(), text.data() + text.size() - 1, shorter);
            EXPECT_NE(shorter, values[i]) << text;
        }
    }
    // After the 18 figures comes exactly one warning: the 20 MPa test lies above half the
    // least-squares σci. The final getline must then fail, so nothing else is printed.
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line.rfind("!warning 1 test has σ3 above 0.5·σci", 0), 0u) << line;
    EXPECT_FALSE(std::getline(lines, line));
}

} // namespace
} // namespace tobu::strength
