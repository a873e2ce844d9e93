#pragma once
// The settings of the triaxial tool as the window holds them, and the constants derived from
// them once per run: specimen and piston sizes in metres, the compliance corrections, the
// start-of-loading threshold in Pa and the cell each channel number selects.

#include <array>
#include <cstddef>

namespace tobu::labtest {

// The sixteen settings, each in the precision its field is read with.
struct TriaxialSettings {
    double diameter = 30.0;         // specimen diameter, mm
    double length = 60.0;           // specimen length, mm
    double pistonDiameter = 50.0;   // loading piston diameter, mm
    float loadColumn = 1.0f;        // channel number of the load
    float loadCal = -30.0f;         // kN per unit of the load channel
    float strokeColumn = 2.0f;      // channel number of the stroke
    float strokeCal = -1.0f;        // mm per unit of the stroke channel
    float radialColumn = 3.0f;      // channel number of the radial displacement
    float radialCal = 0.04f;        // mm per unit of the radial channel
    float pcColumn = 4.0f;          // channel number of the confining pressure
    float pcCal = 10.0f;            // MPa per unit of the pressure channel
    float samplingFrequency = 1.0f; // samples per second, Hz
    double A = 66.5;                // axial machine compliance, 10^-12 per Pa
    float B = 0.856f;               // radial gauge factor
    double C = -1.712;              // pressure correction of the radial gauge, 10^-12 per Pa
    double EPSL = 1.0;              // start-of-loading stress threshold, MPa
};

// A sample's four channel values in cells 1 to 4; cell 0 always reads 0, so channel number 0
// selects a channel that reads 0.
using ChannelCells = std::array<float, 5>;

struct TriaxialConstants {
    float dm = 0.0f;     // specimen diameter, m
    float Lm = 0.0f;     // specimen length, m
    double As = 0.0;     // specimen area, m²
    double Ap = 0.0;     // piston area, m²
    float a = 0.0f;      // axial compliance, per Pa
    float c = 0.0f;      // radial pressure correction, per Pa
    double epslPa = 0.0; // start-of-loading threshold, Pa
    std::size_t loadCell = 1;
    std::size_t strokeCell = 2;
    std::size_t radialCell = 3;
    std::size_t pcCell = 4;
};

// The cell a channel number selects: the number rounded half to even. `what` names the
// setting in the message.
// Errors (RunTimeError): a number that rounds outside 0 to 4, subscript out of range; one
// too large for a whole number, overflow.
std::size_t selectChannel(float number, const char* what);

// Errors (RunTimeError): a size or correction that does not fit a Single, overflow; a
// channel number outside 0 to 4, as selectChannel.
TriaxialConstants deriveTriaxialConstants(const TriaxialSettings& settings);

} // namespace tobu::labtest
