#pragma once
// Cohesion and internal friction angle of the Mohr–Coulomb criterion from the straight
// σ1–σ3 strength envelope σ1 = qu + k·σ3, in 32-bit floats: sin φ = (k − 1)/(k + 1).

namespace tobu::calculators {

struct CohesionFriction {
    float cohesion = 0.0f;             // in the unit of qu
    double frictionAngleDegrees = 0.0; // from the stored φ, not rounded to a float
};

// sin φ of the slope k, stored as a float. A slope between 0 and 1 is accepted and gives a
// negative angle. Errors (RunTimeError), each detail saying what the slope gives and what
// it must be: slope −1, division by zero; slope 0, or so large that sin φ rounds to 1 as a
// float (about 6.7e7 up), division by zero, as the tangent of ±90° is taken; any other
// negative slope, invalid procedure call (|sin φ| > 1: the square root of 1 − sin²φ is of
// a negative).
float frictionSine(float slope);

// The cohesion and the angle from sin φ as frictionSine gives it. Errors (RunTimeError): a
// cohesion that does not fit a float, overflow.
CohesionFriction cohesionFrictionOfSine(float qu, float sinPhi);

// Both steps: cohesionFrictionOfSine(qu, frictionSine(slope)).
CohesionFriction computeCohesionFriction(float qu, float slope);

} // namespace tobu::calculators
