/*
 * Converts the window's settings into the SI constants and channel cells that each record
 * computation uses, with checks whose messages name the offending setting.
 */
#include "labtest/triaxial_settings.h"

#include "shell/checked_math.h"
#include "shell/number_text.h"
#include "shell/run_time_error.h"

#include <cmath>
#include <string>

namespace tobu::labtest {

using shell::checkedSingle;

namespace {

constexpr double pi = 3.141593;
constexpr double mmPerM = 1000.0;
constexpr double perPico = 1e-12;
constexpr double paPerMPa = 1000000.0;
constexpr std::int64_t lastChannel = 4;

double wide(float value) {
    return static_cast<double>(value);
}

// Area of a circle from its diameter: 0.03 m gives about 7.0686e-4 m².
double circleArea(float diameter) {
    return wide(diameter) * wide(diameter) * pi / 4.0;
}

} // namespace

// The negated comparison also rejects NaN and infinities, because they fail any < test.
std::size_t selectChannel(float number, const char* what) {
    // Checked here rather than left to the rounding, so that the message names the setting.
    if (!(std::fabs(wide(number)) < 0x1p63))
        throw shell::RunTimeError(shell::ErrorKind::Overflow, std::string(what) + " " +
                                                                  shell::numberToText(number) +
                                                                  " does not fit a whole number");
    // Half to even: 2.5 selects 2, both 3.5 and 4.5 select 4, −0.5 selects 0, and 5.5 becomes 6
    // and is refused.
    const std::int64_t cell = shell::roundHalfEven(wide(number));
    if (cell < 0 || cell > lastChannel)
        throw shell::RunTimeError(shell::ErrorKind::SubscriptOutOfRange,
                                  std::string(what) + " " + shell::numberToText(number) +
                                      " selects no channel: it must be 0 to 4");
    return static_cast<std::size_t>(cell);
}

TriaxialConstants deriveTriaxialConstants(const TriaxialSettings& settings) {
    TriaxialConstants k;
    // Sizes are narrowed to float in metres, and the areas below are computed from those narrowed
    // diameters.
    k.dm = checkedSingle(settings.diameter / mmPerM, "Diameter (mm), converted to m,");
    k.Lm = checkedSingle(settings.length / mmPerM, "Length (mm), converted to m,");
    k.As = circleArea(k.dm);
    k.Ap = circleArea(
        checkedSingle(settings.pistonDiameter / mmPerM, "Piston dia (mm), converted to m,"));
    // Compliances given in units of 10^-12 per Pa become per Pa, so the default 66.5 becomes
    // 6.65e-11.
    k.a = checkedSingle(settings.A * perPico, "A (10^-12) × 10^-12");
    k.c = checkedSingle(settings.C * perPico, "C (10^-12) × 10^-12");
    k.epslPa = shell::checkedFinite(settings.EPSL * paPerMPa, "EPSL (MPa), converted to Pa,");
    // Channels are resolved after every numeric conversion, so a size error is reported before a
    // channel error.
    k.loadCell = selectChannel(settings.loadColumn, "the load column");
    k.strokeCell = selectChannel(settings.strokeColumn, "the stroke column");
    k.radialCell = selectChannel(settings.radialColumn, "the radial column");
    k.pcCell = selectChannel(settings.pcColumn, "the Pc column");
    return k;
}

} // namespace tobu::labtest
