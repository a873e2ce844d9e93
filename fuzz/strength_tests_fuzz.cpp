// Any bytes as a file of strength tests (numeric text or CSV), then the envelope of what was
// read: the read gives finite tests or a run-time error of the reader's kinds; the fit gives
// an envelope or refuses the series (overflow for stresses whose squares pass a double's
// range); every figure an envelope gives is finite, its intervals hold it, and its report
// prints.

#include "fuzz_support.h"
#include "strength/envelope_report.h"
#include "strength/test_file.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using tobu::fuzz::attempt;
using tobu::fuzz::require;
using tobu::fuzz::requireOutcome;
using tobu::shell::ErrorKind;
namespace strength = tobu::strength;

// An estimate's figures are finite; its interval holds its value.
void checkEstimate(const strength::Estimate& estimate, std::string_view what) {
    require(std::isfinite(estimate.value), std::string(what) + " is not finite");
    if (!estimate.uncertainty)
        return;
    const auto& u = *estimate.uncertainty;
    require(u.standardError >= 0.0, std::string(what) + " has a negative standard error");
    require(!(u.lower > estimate.value) && !(estimate.value > u.upper),
            std::string(what) + "'s interval does not hold it");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto file = attempt([&] { return strength::parseTestFile(bytes, "tests.txt"); });
    requireOutcome(file, {ErrorKind::TypeMismatch, ErrorKind::Overflow}, "parseTestFile");
    if (!file.ok())
        return 0;
    for (const auto& test : file.value->tests)
        require(std::isfinite(test.sigma3) && std::isfinite(test.sigma1), "a test is not finite");

    const auto fit = attempt([&] { return strength::fitEnvelope(file.value->tests); });
    requireOutcome(fit, {ErrorKind::InvalidCall, ErrorKind::Overflow}, "fitEnvelope");
    if (!fit.ok())
        return 0;
    const strength::EnvelopeFit& envelope = *fit.value;
    require(envelope.n == file.value->tests.size(), "the envelope counts other tests");
    const auto report = attempt([&] { return strength::envelopeReport(envelope); });
    require(report.ok(), "the report of an envelope fails: " + report.detail);
    checkEstimate(envelope.mohrCoulomb.sigmaC, "σc");
    checkEstimate(envelope.mohrCoulomb.k, "k");
    if (envelope.mohrCoulomb.cohesion) {
        require(envelope.mohrCoulomb.k.value > 1.0, "c and φ given for k ≤ 1");
        const double phi = envelope.mohrCoulomb.frictionDegrees->value;
        // k past about 1e16 rounds sin φ to 1: φ reads 90°.
        require(phi > 0.0 && phi <= 90.0, "φ outside 0..90 degrees");
    }
    if (envelope.regression)
        require(envelope.regression->sigmaCi > 0.0, "the regression's σci is not positive");
    if (envelope.hoekBrown) {
        checkEstimate(envelope.hoekBrown->sigmaCi, "σci");
        checkEstimate(envelope.hoekBrown->mi, "mi");
        require(envelope.hoekBrown->sigmaCi.value > 0.0 && envelope.hoekBrown->mi.value > 0.0,
                "a least-squares fit outside σci > 0, mi > 0");
    }
    return 0;
}
