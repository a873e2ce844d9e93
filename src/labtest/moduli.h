#pragma once
// The three moduli a test report may quote, each with its Poisson's ratio, read off a
// reduced test's stress–strain curve (stress_strain_curve.h). Stress levels are fractions of
// the stress at the peak record.
// - tangent at 50 %: the slope of a least-squares line of stress on axial strain over the
//   records from the start of loading to the peak whose stress lies within 45–55 %;
// - secant at 50 %: the rise of stress over the rise of axial strain from the record loading
//   is measured from to the first record (up to the peak) whose stress reaches 50 %;
// - average over a range: the line through the records from the first whose stress is above
//   the lower fraction to the first, from there, above the upper one, both included. This is
//   how the evaluations choose their 40–60 % fit, so with the default range the modulus is
//   the window's Young's modulus (to rounding: the curve holds the corrected strains, and the
//   triaxial curve the differential stress, which equals the evaluation's σ1 less a constant
//   while the confining pressure is held).
// Poisson's ratio takes the lateral strain over the same records by the same definition:
// −(stress slope on axial strain)/(stress slope on lateral strain) for the two fits, and
// −(rise of lateral strain)/(rise of axial strain) for the secant. Moduli are in GPa.
//
// A figure that the curve cannot give is empty: no peak with a positive stress, fewer than
// two records for a line, strains that do not change, a fit the least squares cannot trust.
// Nothing here throws but the range check of averageModulus.

#include "labtest/stress_strain_curve.h"

#include <optional>

namespace tobu::labtest {

struct Modulus {
    std::optional<double> youngsModulus; // GPa
    std::optional<double> poissonsRatio;
    // Where a chart draws the modulus as a line, in the curve's own units: a point the line
    // passes through (the mean of the fitted records, or the secant's origin) and the stress
    // at the last record read. Zero when there is no modulus.
    double throughStrain = 0.0;
    double throughStress = 0.0;
    double lastStress = 0.0;
};

// Fractions of the peak stress.
struct ModulusRange {
    double lower = 0.4;
    double upper = 0.6;
};

Modulus tangentModulus(const StressStrainCurve& curve);
Modulus secantModulus(const StressStrainCurve& curve);
// Errors (RunTimeError): a range that is not 0 ≤ lower < upper ≤ 1, invalid procedure call
// or argument.
Modulus averageModulus(const StressStrainCurve& curve, ModulusRange range = {});

struct Moduli {
    Modulus tangent;
    Modulus secant;
    Modulus average;
};

// The three, the average over range. Errors: as averageModulus.
Moduli computeModuli(const StressStrainCurve& curve, ModulusRange range = {});

} // namespace tobu::labtest
