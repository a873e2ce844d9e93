/*
 * Writes an EnvelopeFit as tab-separated name and value lines through addLine. addEstimate adds a
 * standard error line only when the estimate carries one. Optional figures are left out whole, and
 * the warnings come last.
 */
#include "strength/envelope_report.h"

#include "shell/round_trip_text.h"

namespace tobu::strength {

namespace {

void addLine(std::string& out, const char* name, double value) {
    out += name;
    out += '\t';
    out += shell::roundTripText(value);
    out += '\n';
}

void addEstimate(std::string& out, const char* name, const char* seName, const Estimate& estimate) {
    addLine(out, name, estimate.value);
    if (estimate.uncertainty)
        addLine(out, seName, estimate.uncertainty->standardError);
}

} // namespace

std::string envelopeReport(const EnvelopeFit& fit) {
    std::string out;
    // The count goes through the same double formatting as every other value.
    addLine(out, "n", static_cast<double>(fit.n));
    const MohrCoulombFit& mc = fit.mohrCoulomb;
    addEstimate(out, "mc.sigma_c", "mc.sigma_c.se", mc.sigmaC);
    addEstimate(out, "mc.k", "mc.k.se", mc.k);
    if (mc.cohesion)
        addEstimate(out, "mc.c", "mc.c.se", *mc.cohesion);
    if (mc.frictionDegrees)
        addEstimate(out, "mc.phi", "mc.phi.se", *mc.frictionDegrees);
    if (mc.r2)
        addLine(out, "mc.r2", *mc.r2);
    // The hb lines hold the regression's figures, which have no standard errors; the hbfit lines
    // hold the least-squares fit's.
    if (fit.regression) {
        addLine(out, "hb.sigma_ci", fit.regression->sigmaCi);
        addLine(out, "hb.m_i", fit.regression->mi);
        if (fit.regression->r2)
            addLine(out, "hb.r2", *fit.regression->r2);
    }
    if (fit.hoekBrown) {
        addEstimate(out, "hbfit.sigma_ci", "hbfit.sigma_ci.se", fit.hoekBrown->sigmaCi);
        addEstimate(out, "hbfit.m_i", "hbfit.m_i.se", fit.hoekBrown->mi);
        addLine(out, "hbfit.rms", fit.hoekBrown->rms);
    }
    // Warning texts are written as they are, one line each.
    for (const std::string& warning : fit.warnings)
        out += "!warning " + warning + '\n';
    return out;
}

} // namespace tobu::strength
