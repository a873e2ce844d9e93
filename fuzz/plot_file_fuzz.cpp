// Any bytes as a plot file of either lab tool, then its moduli and its chart: the read gives a
// test or a run-time error of the reader's kinds; the moduli and the chart never raise, every
// figure is finite, and every point and line of the chart is finite.

#include "fuzz_support.h"
#include "labtest/curve_chart.h"
#include "labtest/plot_file_reader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using tobu::fuzz::attempt;
using tobu::fuzz::require;
using tobu::fuzz::requireOutcome;
using tobu::shell::ErrorKind;
namespace labtest = tobu::labtest;

void checkLine(const labtest::ChartLine& line, const char* what) {
    require(line.strain.size() == line.stress.size(), std::string(what) + " is uneven");
    for (std::size_t i = 0; i < line.strain.size(); ++i)
        require(std::isfinite(line.strain[i]) && std::isfinite(line.stress[i]),
                std::string(what) + " has a point that is not finite");
}

void checkModulus(const labtest::Modulus& m, const char* what) {
    require(!m.youngsModulus || std::isfinite(*m.youngsModulus), std::string(what) + " E");
    require(!m.poissonsRatio || std::isfinite(*m.poissonsRatio), std::string(what) + " ν");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto test = attempt([&] { return labtest::parsePlotFile(bytes, "test.plt"); });
    requireOutcome(test, {ErrorKind::TypeMismatch, ErrorKind::Overflow, ErrorKind::InputPastEnd},
                   "parsePlotFile");
    if (!test.ok())
        return 0;
    const labtest::ModulusRange range{};
    const auto moduli = attempt([&] { return labtest::computeModuli(test.value->curve, range); });
    require(moduli.ok(), "the moduli of a plot file raise: " + moduli.detail);
    checkModulus(moduli.value->tangent, "tangent");
    checkModulus(moduli.value->secant, "secant");
    checkModulus(moduli.value->average, "average");
    const auto chart =
        attempt([&] { return labtest::buildCurveChart(*test.value, *moduli.value, range); });
    require(chart.ok(), "the chart of a plot file raises: " + chart.detail);
    const labtest::CurveChart& c = *chart.value;
    for (const auto& [line, what] : {std::pair{&c.axial, "axial"},
                                     {&c.lateral, "lateral"},
                                     {&c.volumetric, "volumetric"},
                                     {&c.hydrostatic, "hydrostatic"},
                                     {&c.bridge, "bridge"},
                                     {&c.tangentLine, "tangent"},
                                     {&c.secantLine, "secant"},
                                     {&c.averageLine, "average"}})
        checkLine(*line, what);
    return 0;
}
