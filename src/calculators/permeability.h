#pragma once
// Intrinsic permeability of a cylindrical specimen by Darcy's law, k = μ·q·L/(A·Δp), in
// 32-bit floats: every intermediate is computed in double from the stored floats before
// it and rounded where it is stored, which decides the printed digits.

namespace tobu::calculators {

// viscosity in Pa·s, flowRate in ml/min, dp in MPa, dx and diameter in cm; k in m².
// Errors (RunTimeError): dp or diameter 0, division by zero, or overflow (0/0) when the
// flow rate is 0 too; an intermediate that does not fit a float, overflow.
float computePermeability(float viscosity, float flowRate, float dp, float dx, float diameter);

} // namespace tobu::calculators
